/*
 * Builds the popup that explains an error and offers a button to go on. A factory picks the popup
 * class by error type, and the plain version lays out an icon and a reason between the title and
 * the button. Pressing that button closes the popup first and then reports the choice.
 */
#include "app/popup/ErrorPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/popup/NetworkErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/popup/VideoAdErrorPopup.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "craft/play/CraftObjectLimitErrorPopup.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/AlignedNode.h"
#include "ui/menu/RoundButton.h"

#include <new>
#include <string>

using zf::core::PointUtils;

namespace {
const platform::Color3B REASON_COLOR(69, 69, 69);
constexpr float REASON_FONT_SIZE = 28.0f;
constexpr int BUTTON_FONT_SIZE = 30;
constexpr int COLUMN_MARGIN = 10;
constexpr float BUTTON_MARGIN = 30.0f;
} // namespace

ErrorPopup* ErrorPopup::create(Type type, const ChoiceCallback& callback)
{
    switch (type) {
    case VIDEO_AD:
        return VideoAdErrorPopup::create(type, callback);
    case NETWORK:
        return NetworkErrorPopup::create(type, callback);
    case OBJECT_LIMIT:
        return CraftObjectLimitErrorPopup::create(type, callback);
    case NOTHING:
        // There is no popup for this type, so callers must be ready for a null result.
        return nullptr;
    default:
        return createPlain(type, callback);
    }
}

ErrorPopup* ErrorPopup::createPlain(Type type, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) ErrorPopup();
    // A failed allocation gives null here, and the check keeps init from being called on it.
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->init(type, callback));
}

bool ErrorPopup::init(Type type, const ChoiceCallback& choiceCallback)
{
    // The base gets no callback of its own; the choice callback is kept by the allow button's
    // handler instead.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    LocalizeManager* texts = LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();
    column = AlignedNode::create(AlignedNode::COLUMN, COLUMN_MARGIN);
    icon = platform::Sprite::createWithSpriteFrameName(getIconName());
    // The type's numeric value is part of the text key, so renumbering the enum would pick other
    // texts.
    reasonLabel = zf::core::LabelUtils::createLabel(texts->localize(prefix + "REASON_" + std::to_string(type)),
                                                    REASON_FONT_SIZE, REASON_COLOR);
    allowButton = RoundButton::create(
        texts->localize(prefix + "ALLOW"), BUTTON_FONT_SIZE, platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE,
        [this, choiceCallback](platform::Ref*) {
            // Closing may drop the manager's hold; the callback still needs the popup.
            retain();
            PopupManager::getInstance()->close(this);
            if (choiceCallback) {
                choiceCallback(this, ALLOW);
            }
            // Gives back the hold taken above, but not at once, so the popup is still valid while
            // the handler finishes.
            autorelease();
        },
        allowColor, RoundFrame::FRAMELESS);
    // All the parts are checked before the first is attached, so a failure leaves none of them
    // half placed in the card.
    if (column == nullptr || icon == nullptr || reasonLabel == nullptr || allowButton == nullptr) {
        return false;
    }
    card->addChild(column);
    column->addChild(icon);
    column->addChild(reasonLabel);
    allowButton->setPosition(PointUtils::pointToParent(allowButton, menu, PointUtils::HPos::CENTER,
                                                       PointUtils::VPos::BOTTOM, PointUtils::Margin(BUTTON_MARGIN)));
    menu->addChild(allowButton);
    moveAlignToCenter();
    return true;
}

void ErrorPopup::moveAlignToCenter()
{
    const float titleBottom =
        titleLabel->getPositionY() - titleLabel->getContentSize().height * titleLabel->getAnchorPoint().y;
    const float buttonTop =
        allowButton->getPositionY() + allowButton->getContentSize().height * allowButton->getAnchorPoint().y;
    // Half the difference between the card's height and the sum of both edges is how far the gap's
    // middle lies below the card's middle. With a card 600 high, a title bottom at 500 and a
    // button top at 120, the shift is (600 - 620) / 2 = -10, and subtracting it raises the column
    // from 300 to 310, midway between 120 and 500.
    const float shift = (card->getContentSize().height - (titleBottom + buttonTop)) / 2.0f;
    column->setPosition(PointUtils::pointToParent(column, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER) -
                        platform::Vec2(0.0f, shift));
}
