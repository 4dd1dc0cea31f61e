/*
 * Puts a coin sprite and a price label side by side in a container and uses that as the face of a
 * round button. The label is kept in _priceLabel so that setAvailable() can recolour it together
 * with the frame; a new button starts with the available look.
 */
#include "ui/menu/CoinButton.h"

#include "core/localize/LabelUtils.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <string>

using namespace platform;

const Color3B CoinButton::AVAILABLE_FRAME_COLOR(251, 201, 46);
const Color3B CoinButton::UNAVAILABLE_FRAME_COLOR(242, 242, 242);

CoinButton* CoinButton::create(std::int32_t price, const Size& size, const Callback& callback)
{
    auto* button = new CoinButton();
    return autoreleaseIfInitialized(button, button->initWithPrice(price, size, callback));
}

bool CoinButton::initWithPrice(std::int32_t price, const Size& size, const Callback& callback)
{
    Sprite* coin = Sprite::createWithSpriteFrameName("coin_44_44.png");
    Node* container = Node::create();
    _priceLabel = zf::core::LabelUtils::createLabel(std::to_string(price), 36, Color3B::WHITE);
    if (coin == nullptr || container == nullptr || _priceLabel == nullptr) {
        return false;
    }
    const Size coinSize = coin->getContentSize();
    const Size labelSize = _priceLabel->getContentSize();
    // The 22 covers the gap of 4 and 18 of free room at the right: a coin 44 wide and a label 60
    // wide give 126, with the label from 48 to 108. The height is the label's alone, so a taller
    // coin sticks out evenly above and below.
    container->setContentSize(Size(coinSize.width + labelSize.width + 22, labelSize.height));
    const float middle = labelSize.height / 2;
    coin->setAnchorPoint(Vec2(0, 0.5f));
    coin->setPosition(Vec2(0, middle));
    container->addChild(coin);
    _priceLabel->setAnchorPoint(Vec2(0, 0.5f));
    _priceLabel->setPosition(Vec2(coinSize.width + 4, middle));
    container->addChild(_priceLabel);
    return initWithFace(container, size, callback, AVAILABLE_FRAME_COLOR, RoundFrame::FRAMELESS);
}

void CoinButton::setAvailable(bool available)
{
    _priceLabel->setColor(available ? Color3B::WHITE : Color3B::RED);
    setFrameColor(available ? AVAILABLE_FRAME_COLOR : UNAVAILABLE_FRAME_COLOR);
}
