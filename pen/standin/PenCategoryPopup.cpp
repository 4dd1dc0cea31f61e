/*
 * Shows a card whose title depends on the action type, with one button that leads to the pen shop.
 * The base popup is set up first, because the title label and the menu filled afterwards come from
 * it, and a failure at either stage makes create return null. The category is only kept for
 * getCategory and changes nothing on the card.
 */
#include "pen/standin/PenCategoryPopup.h"

#include "app/LocalizeManager.h"
#include "app/PopupManager.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "select/standin/PenSelectPopup.h"
#include "ui/RoundButton.h"

#include <new>
#include <string>

namespace {

constexpr int BUTTON_FONT_SIZE = 30;
constexpr float BUTTON_BOTTOM_GAP = 30.0f;
constexpr int SELECT_BUTTON_Z_ORDER = 3;

// Gives null for a value outside the enum, such as one cast from another integer; initWithCategory
// then fails before the base popup is set up.
const char* titleKeyOf(PenCategoryPopup::ActionType actionType)
{
    switch (actionType) {
    case PenCategoryPopup::ActionType::UNLOCK:
        return "TITLE_UNLOCK";
    case PenCategoryPopup::ActionType::ACQUIRE:
        return "TITLE_ACQUIRE";
    }
    return nullptr;
}

} // namespace

PenCategoryPopup* PenCategoryPopup::create(ActionType actionType, int category, const Callback& callback)
{
    auto* popup = new (std::nothrow) PenCategoryPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr &&
                                                         popup->initWithCategory(actionType, category, callback));
}

bool PenCategoryPopup::initWithCategory(ActionType actionType, int category, const Callback& callback)
{
    const char* titleKey = titleKeyOf(actionType);
    if (titleKey == nullptr || !ClosablePopup::init(callback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _actionType = actionType;
    _category = category;
    LocalizeManager* texts = LocalizeManager::getInstance();
    titleLabel->setString(texts->localize(getLocalizeKeyPrefix() + titleKey));
    _selectButton = RoundButton::create(
        texts->localize(getLocalizeKeyPrefix() + "SELECT_BUTTON"), BUTTON_FONT_SIZE, platform::Color3B::WHITE,
        RoundButton::DEFAULT_SIZE, [this](platform::Ref* sender) { onTouchGoButton(sender); }, allowColor,
        RoundFrame::FRAMELESS);
    if (_selectButton == nullptr) {
        return false;
    }
    // The centre of a button 80 high lies at 80 / 2 + 30 = 70, which leaves 30 between its lower
    // edge and the card's bottom.
    _selectButton->setPosition(
        platform::Vec2(CARD_WIDTH / 2.0f, _selectButton->getContentSize().height / 2.0f + BUTTON_BOTTOM_GAP));
    menu->addChild(_selectButton, SELECT_BUTTON_Z_ORDER);
    return true;
}

void PenCategoryPopup::onTouchGoButton(platform::Ref*)
{
    // This popup stays open beneath the shop.
    PopupManager::getInstance()->open(PenSelectPopup::create(nullptr), nullptr);
}
