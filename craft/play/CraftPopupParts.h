#pragma once

#include "platform/base/Color.h"
#include "platform/ui/MenuItem.h"

#include <string>

class RoundButton;
namespace platform {
class Label;
}

// The buttons and texts the user-stage popups share.
class CraftPopupParts {
public:
    static constexpr int BUTTON_SPACING = 40;
    static constexpr float ROW_BOTTOM_MARGIN = 30.0f;

    CraftPopupParts() = delete;

    // A frameless round button of the default size with white text of size 30.
    static RoundButton* createButton(const std::string& text, const platform::Color3B& frameColor,
                                     const platform::MenuItem::Callback& callback);
    // Text of size 28 in the popups' grey, or the given colour.
    static platform::Label* createText(const std::string& text);
    static platform::Label* createText(const std::string& text, const platform::Color3B& color);
};
