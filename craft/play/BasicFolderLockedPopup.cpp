/*
 * Lays out a card from top to bottom: the title, a sentence holding the required number of clears,
 * a lock picture, and a row with one button. Each text or picture is placed against the one above
 * it, so the order of the steps matters. The button only runs the opener's callback, and create()
 * yields a popup only when initWithCount() succeeds.
 */
#include "craft/play/BasicFolderLockedPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float CONDITION_MARGIN = 20.0f;
constexpr float PICTURE_MARGIN = 30.0f;
} // namespace

BasicFolderLockedPopup* BasicFolderLockedPopup::create(int requiredClears, const ButtonCallback& callback)
{
    auto* popup = new (std::nothrow) BasicFolderLockedPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithCount(requiredClears, callback));
}

bool BasicFolderLockedPopup::initWithCount(int requiredClears, const ButtonCallback& callback)
{
    // Runs first because the steps below use the card and titleLabel.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    // The number is filled into the localized sentence, whose key is the popup's own prefix
    // followed by CONDITION.
    _condition = CraftPopupParts::createText(
        LocalizedTemplate::localize(getLocalizeKeyPrefix() + "CONDITION", {requiredClears}));
    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    // The lambda keeps its own copy of the callback, because the parameter is a reference that may
    // be gone by the time the button is pressed. An empty callback makes the press do nothing.
    _bottomButton = CraftPopupParts::createButton(LocalizeManager::getInstance()->localize("COMMON_CLOSE_BUTTON"),
                                                  allowColor, [this, callback](platform::Ref*) {
                                                      if (callback) {
                                                          callback(this);
                                                      }
                                                  });
    // The sentence, the row and the button are all required, and one missing fails the whole popup
    // before anything is added to the card.
    if (_condition == nullptr || row == nullptr || _bottomButton == nullptr) {
        return false;
    }
    _condition->setPosition(PointUtils::pointToSibling(_condition, titleLabel, PointUtils::HPos::CENTER,
                                                       PointUtils::VPos::OUTSIDE_BOTTOM,
                                                       PointUtils::Margin(0.0f, CONDITION_MARGIN)));
    card->addChild(_condition);
    // The picture is optional. It hangs below the sentence, so the sentence must already have its
    // position here.
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("folder_lock.png")) {
        picture->setPosition(PointUtils::pointToSibling(picture, _condition, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(0.0f, PICTURE_MARGIN)));
        card->addChild(picture);
    }
    row->add(_bottomButton);
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(0.0f, CraftPopupParts::ROW_BOTTOM_MARGIN)));
    card->addChild(row);
    return true;
}
