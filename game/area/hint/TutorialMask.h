#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

namespace platform {
class ClippingNode;
}

// Darkens the whole screen but one window and shows tapping cursors over it, pointing at
// the one control a guided first step wants touched. Its window and cursor points are in
// the coordinates of the node it is added to. Fading the mask fades all of it.
class TutorialMask : public platform::Node {
public:
    static constexpr std::uint8_t DARK_OPACITY = 128;
    static constexpr float STENCIL_ALPHA_THRESHOLD = 0.01f;
    static constexpr const char* WINDOW_FRAME = "ui_rect.png";

    static TutorialMask* create(const platform::Rect& window);

    // A tapping cursor whose top edge is centred on the point; it taps while the mask lives.
    void addCursor(const platform::Vec2& position, float scale, float rotation);

    platform::ClippingNode* getClippingNode() const { return _clipping; }

private:
    TutorialMask() = default;
    bool initWithWindow(const platform::Rect& window);

    platform::ClippingNode* _clipping = nullptr;
};
