/*
 * Builds a card with a coin image and a single button, in one of two forms. When the network is up
 * and a video can be shown, the coin moves up to make room for a message and the button offers the
 * video; otherwise the button just closes. Both buttons report to onTouchButton and differ by
 * their tag. The choice is made once, while the popup is built.
 */
#include "pen/shop/PenCoinShortagePopup.h"

#include "app/common/LocalizeManager.h"
#include "core/localize/LabelUtils.h"
#include "core/web/NetworkManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "service/ads/AdManager.h"
#include "ui/menu/RoundButton.h"

#include <new>

namespace {

const platform::Size CARD_SIZE(920, 500);
const platform::Color3B MESSAGE_COLOR(69, 69, 69);
constexpr float FONT_SIZE = 30.0f;

} // namespace

PenCoinShortagePopup* PenCoinShortagePopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) PenCoinShortagePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool PenCoinShortagePopup::initWithCallback(const Callback& callback)
{
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    const bool online = zf::core::NetworkManager::getInstance()->getCurrentStatus() != 0;
    platform::Sprite* coin = platform::Sprite::createWithSpriteFrameName(COIN_FRAME);
    if (coin != nullptr) {
        coin->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f,
                                         CARD_SIZE.height / 2.0f + titleLabel->getContentSize().height / 4.0f));
        card->addChild(coin);
    }
    // The ad manager is asked only when online. A button that cannot be made fails the whole
    // popup, whereas a missing coin or message is left out.
    if (!online || !AdManager::getInstance()->canShowVideo()) {
        return addButton("COMMON_CLOSE_BUTTON", platform::Node::INVALID_TAG);
    }
    platform::Label* message = zf::core::LabelUtils::createLabel(
        LocalizeManager::getInstance()->localize("PEN_COIN_SHORTAGE_POPUP_VIDEO_AD_MESSAGE"), FONT_SIZE, MESSAGE_COLOR);
    if (coin != nullptr) {
        // Raised before the message is placed, because the message hangs from the coin's new
        // position: half of each height plus the gap below it.
        coin->setPositionY(coin->getPositionY() + OFFER_RAISE);
        if (message != nullptr) {
            message->setPosition(coin->getPosition() -
                                 platform::Vec2(0.0f,
                                                coin->getContentSize().height / 2.0f +
                                                    message->getContentSize().height / 2.0f + MESSAGE_GAP));
        }
    }
    if (message != nullptr) {
        card->addChild(message);
    }
    return addButton("PEN_COIN_SHORTAGE_POPUP_VIDEO_AD_BUTTON", VIDEO_BUTTON_TAG);
}

// Places the button so that its lower edge is BUTTON_BOTTOM above the card's. The handler captures
// this popup as a plain pointer, so the button must not outlive it.
bool PenCoinShortagePopup::addButton(const std::string& key, int tag)
{
    RoundButton* button = RoundButton::create(
        LocalizeManager::getInstance()->localize(key), FONT_SIZE, platform::Color3B(255, 255, 255),
        RoundButton::DEFAULT_SIZE, [this](platform::Ref* sender) { onTouchButton(sender); }, allowColor,
        RoundFrame::FRAMELESS);
    if (button == nullptr) {
        return false;
    }
    button->setTag(tag);
    button->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f, button->getContentSize().height / 2.0f + BUTTON_BOTTOM));
    menu->addChild(button);
    return true;
}
