#pragma once

#include "platform/base/Color.h"
#include "platform/ui/MenuItem.h"

#include <string>
#include <vector>

class HorizontalMenu;
class RoundButton;

namespace platform {
class Node;
}

// The standard button of the menu's popups: a frameless round button of the default size
// with white 30-point text.
class PopupButton {
public:
    static constexpr int FONT_SIZE = 30;

    PopupButton() = delete;

    // The text is a localisation key; null when the button cannot be made.
    static RoundButton* create(const std::string& key, const platform::Color3B& frameColor,
                               const platform::MenuItem::Callback& callback);
    // The buttons in a row, centred on the card with its bottom edge that far above the
    // card's; null (and nothing added) when a button or the row is missing.
    static HorizontalMenu* addRow(platform::Node* card, int spacing, float bottom,
                                  const std::vector<platform::MenuItem*>& buttons);
};
