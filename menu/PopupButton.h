#pragma once

#include "platform/base/Color.h"
#include "platform/ui/MenuItem.h"

#include <string>

class RoundButton;

// The standard button of the menu's popups: a frameless round button of the default size
// with white 30-point text.
class PopupButton {
public:
    static constexpr int FONT_SIZE = 30;

    PopupButton() = delete;

    // The text is a localisation key; null when the button cannot be made.
    static RoundButton* create(const std::string& key, const platform::Color3B& frameColor,
                               const platform::MenuItem::Callback& callback);
};
