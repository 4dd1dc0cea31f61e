/*
 * Builds a card with a picture, a text and one or two buttons, and turns each touch into one
 * ActionType. The base init comes first, since the card, title and menu used afterwards are the
 * base's. The three touch handlers meet in closeAndReport(), which closes the popup and then calls
 * the stored callback.
 */
#include "craft/play/LimitCreateStagePopup.h"

#include "app/common/LocalizeManager.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float PICTURE_DROP = 15.0f;
constexpr float DESCRIPTION_MARGIN = 20.0f;
} // namespace

LimitCreateStagePopup* LimitCreateStagePopup::create(LevelSelect::Mode mode, const ActionCallback& callback)
{
    auto* popup = new (std::nothrow) LimitCreateStagePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithMode(mode, callback));
}

bool LimitCreateStagePopup::initWithMode(LevelSelect::Mode mode, const ActionCallback& callback)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _onAction = callback;
    LocalizeManager* texts = LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();

    // The picture and the text may be missing and the popup still opens; the buttons further down
    // may not.
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("builder_limit.png")) {
        picture->setPosition(
            PointUtils::pointToParent(picture, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER) -
            platform::Vec2(0.0f, PICTURE_DROP));
        card->addChild(picture);
    }
    if (platform::Label* description = CraftPopupParts::createText(texts->localize(prefix + "DESCRIPTION"))) {
        description->setPosition(PointUtils::pointToSibling(description, titleLabel, PointUtils::HPos::CENTER,
                                                            PointUtils::VPos::OUTSIDE_BOTTOM,
                                                            PointUtils::Margin(0.0f, DESCRIPTION_MARGIN)));
        card->addChild(description);
    }

    const bool offersDelete = mode == LevelSelect::STAGE_SELECT;
    const float width = card->getContentSize().width;
    _yesButton = CraftPopupParts::createButton(texts->localize(prefix + "YES"), allowColor,
                                               [this](platform::Ref* sender) { onTouchArrowButton(sender); });
    if (_yesButton == nullptr) {
        return false;
    }
    // The height of YES is the y of both buttons, which keeps them on one line.
    const float buttonY = _yesButton->getContentSize().height;
    // On a card 920 wide, YES stands at x 613.3 with DELETE at 306.7, or alone in the middle at
    // 460.
    _yesButton->setPosition(platform::Vec2(offersDelete ? width * 2.0f / 3.0f : width / 2.0f, buttonY));
    menu->addChild(_yesButton);
    if (offersDelete) {
        _deleteButton = CraftPopupParts::createButton(texts->localize(prefix + "DELETE"), denyColor,
                                                      [this](platform::Ref* sender) { onTouchDeleteButton(sender); });
        if (_deleteButton == nullptr) {
            return false;
        }
        _deleteButton->setPosition(platform::Vec2(width / 3.0f, buttonY));
        menu->addChild(_deleteButton);
    }
    return true;
}

void LimitCreateStagePopup::onTouchArrowButton(platform::Ref*)
{
    closeAndReport(YES);
}

void LimitCreateStagePopup::onTouchDeleteButton(platform::Ref*)
{
    closeAndReport(DELETE);
}

// The base's touch hook takes the same path as the two buttons here, so it too closes first and
// then reports.
void LimitCreateStagePopup::onTouchButton(platform::Ref*)
{
    closeAndReport(CLOSE);
}

void LimitCreateStagePopup::closeAndReport(ActionType action)
{
    // Closing may drop the manager's hold; the callback may still look at the popup.
    retain();
    // The callback is copied before the close, so the call below does not rest on the popup's
    // member.
    const ActionCallback keptCallback = _onAction;
    PopupManager::getInstance()->close(this);
    if (keptCallback) {
        keptCallback(action);
    }
    // Gives back the retain() above, but later than a release() would: the popup, and with it the
    // button whose touch may still be running, outlives this call.
    autorelease();
}
