/*
 * Builds the consent card with an icon, a description and a row of two buttons. A tap runs the
 * stored callback with this popup and the choice; nothing here closes the popup or stores the
 * answer. Creation fails as a whole when the base card or the button row cannot be made, while a
 * missing icon or text does not stop it.
 */
#include "menu/notice/NotificationConfirmPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "menu/PopupButton.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
const platform::Size CARD_SIZE(920, 500);
const platform::Color3B TEXT_COLOR(69, 69, 69);
constexpr float DESCRIPTION_FONT_SIZE = 28.0f;
constexpr int BUTTON_SPACING = 40;
constexpr float BUTTON_BOTTOM = 30.0f;
} // namespace

NotificationConfirmPopup* NotificationConfirmPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) NotificationConfirmPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool NotificationConfirmPopup::initWithCallback(const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _choiceCallback = callback;
    // The description is placed from the icon, so without the icon it is left out too, and the
    // buttons still follow.
    if (platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName("push_notification_android.png")) {
        // Half the title's height above the card's centre: with a title 60 high, x is 460 and y is
        // 250 + 30 = 280.
        icon->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f,
                                         CARD_SIZE.height / 2.0f + titleLabel->getContentSize().height / 2.0f));
        card->addChild(icon);
        platform::Label* description = zf::core::LabelUtils::createLabel(
            LocalizeManager::getInstance()->localize("NOTIFICATION_CONFIRM_POPUP_DECRIPTION"), DESCRIPTION_FONT_SIZE,
            TEXT_COLOR);
        if (description != nullptr) {
            description->setPosition(PointUtils::pointToSibling(description, icon, PointUtils::HPos::CENTER,
                                                                PointUtils::VPos::OUTSIDE_BOTTOM));
            card->addChild(description);
        }
    }
    // Makes one tap handler per choice. The choice is captured by value, because the parameter of
    // report is gone by the time a button is tapped.
    const auto report = [this](Choice choice) {
        return [this, choice](platform::Ref*) {
            if (_choiceCallback) {
                _choiceCallback(this, choice);
            }
        };
    };
    _laterButton = PopupButton::create("NOTIFICATION_CONFIRM_POPUP_LATER", denyColor, report(LATER));
    _okButton = PopupButton::create("NOTIFICATION_CONFIRM_POPUP_OK", allowColor, report(OK));
    return PopupButton::addRow(card, BUTTON_SPACING, BUTTON_BOTTOM, {_laterButton, _okButton}) != nullptr;
}
