/*
 * Makes the uniform buttons of the menu's popups and sets them out in a centred row on a card. The
 * two steps fit together: a button that could not be made may be passed straight to addRow, which
 * tests for it.
 */
#include "menu/PopupButton.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <algorithm>

RoundButton* PopupButton::create(const std::string& key, const platform::Color3B& frameColor,
                                 const platform::MenuItem::Callback& callback)
{
    return RoundButton::create(LocalizeManager::getInstance()->localize(key), FONT_SIZE, platform::Color3B::WHITE,
                               RoundButton::DEFAULT_SIZE, callback, frameColor, RoundFrame::FRAMELESS);
}

HorizontalMenu* PopupButton::addRow(platform::Node* card, int spacing, float bottom,
                                    const std::vector<platform::MenuItem*>& buttons)
{
    HorizontalMenu* row = HorizontalMenu::create(spacing);
    // All buttons are checked before the first is added, so a failure leaves none of them in a
    // row. An empty list passes and gives an empty row.
    if (row == nullptr || std::find(buttons.begin(), buttons.end(), nullptr) != buttons.end()) {
        return nullptr;
    }
    for (platform::MenuItem* button : buttons) {
        row->add(button);
    }
    using zf::core::PointUtils;
    // Placed after the buttons are in, since the position depends on the row's size.
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(bottom)));
    card->addChild(row);
    return row;
}
