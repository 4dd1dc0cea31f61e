#pragma once

#include "pen/Pen.h"
#include "platform/scene/Node.h"

#include <functional>
#include <vector>

namespace platform {
class MenuItemSprite;
}

// A row of colour swatches for the pens of one category. Swatch i stands for the pen at
// position i of the category and carries i as its tag; the owner turns a touched swatch
// into a pen.
class ColorBoard : public platform::Node {
public:
    static constexpr float SWATCH_GAP = 20.0f;
    static constexpr float POP_IN_STEP = 0.05f;
    static constexpr float POP_IN_TIME = 0.1f;
    static constexpr const char* SWATCH_FRAME = "color_select.png";
    static constexpr const char* RAINBOW_VERTICAL_FRAME = "rainbow_vertical.png";
    static constexpr const char* RAINBOW_HORIZONTAL_FRAME = "rainbow_horizontal.png";
    static constexpr int RAINBOW_CATEGORY = 20;

    using Callback = std::function<void(platform::Ref* swatch)>;

    // Null when a swatch cannot be made.
    static ColorBoard* create(const Callback& callback, int count);

    // One swatch per pen, popping in one after another; nothing while shown or for no pens.
    void show(const std::vector<Pen>& pens);
    // Every swatch gone at once.
    void hide();
    bool getShown() const { return _shown; }
    const std::vector<platform::MenuItemSprite*>& getSwatches() const { return _swatches; }

private:
    ColorBoard() = default;
    bool initWithCallback(const Callback& callback, int count);
    // Both images of the swatch from the frame; false when the frame is missing.
    static bool setSwatchFrame(platform::MenuItemSprite* swatch, const char* frame);
    static platform::Color3B swatchColor(int category, int position, const Pen& pen);

    std::vector<platform::MenuItemSprite*> _swatches;
    bool _shown = false;
};
