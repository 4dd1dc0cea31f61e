/*
 * Builds a coin box on a background sprite that gives it its size, with the icon at the left and
 * the number centred in the rest. The starting number comes from the caller. updateCoin starts the
 * count and the flips together, while moving the box is left to its owner.
 */
#include "player/coin/SlideInCoinBox.h"

#include "platform/render/Sprite.h"
#include "player/coin/AnimateCounter.h"

#include <new>

SlideInCoinBox* SlideInCoinBox::create(int number)
{
    auto* box = new (std::nothrow) SlideInCoinBox();
    return platform::autoreleaseIfInitialized(box, box != nullptr && box->initWithNumber(number));
}

bool SlideInCoinBox::initWithNumber(int number)
{
    if (!CoinBox::init()) {
        return false;
    }
    platform::Sprite* background = platform::Sprite::createWithSpriteFrameName("coin_indicator.png");
    _coinIcon = platform::Sprite::createWithSpriteFrameName("coin_medium.png");
    _counter = AnimateCounter::create(60, number);
    // Checked before anything is added, so a failed box has no children.
    if (background == nullptr || _coinIcon == nullptr || _counter == nullptr) {
        return false;
    }
    setContentSize(background->getContentSize());
    const platform::Size size = getContentSize();
    background->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    addChild(background);
    const float iconWidth = _coinIcon->getContentSize().width;
    _coinIcon->setPosition(platform::Vec2(iconWidth, size.height / 2));
    addChild(_coinIcon);
    // In a box 300 wide with an icon 60 wide, the icon's centre is at 60 and the number's at 60 +
    // 240 / 2 = 180.
    _counter->setPosition(platform::Vec2(iconWidth + (size.width - iconWidth) / 2, _coinIcon->getPosition().y));
    addChild(_counter);
    return true;
}

void SlideInCoinBox::updateCoin(int from, int to, Type type)
{
    CoinBox::updateCoin(from, to);
    flipIcon(type == CALM ? 1 : 5);
}
