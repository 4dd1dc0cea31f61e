/*
 * Lays out a coin icon with the player's balance to its right. The balance is read from
 * UserDataManager once, in init, and is not followed afterwards; callers pass new amounts to
 * updateCoin, which starts the count and the icon flips together.
 */
#include "player/coin/FixedCoinBox.h"

#include "platform/render/Sprite.h"
#include "player/coin/AnimateCounter.h"
#include "player/data/UserDataManager.h"

#include <new>

FixedCoinBox* FixedCoinBox::create()
{
    auto* box = new (std::nothrow) FixedCoinBox();
    return platform::autoreleaseIfInitialized(box, box != nullptr && box->init());
}

bool FixedCoinBox::init()
{
    if (!CoinBox::init()) {
        return false;
    }
    _coinIcon = platform::Sprite::createWithSpriteFrameName("coin_44_44.png");
    _counter = AnimateCounter::create(40, UserDataManager::getInstance()->getCoin());
    if (_coinIcon == nullptr || _counter == nullptr) {
        return false;
    }
    const float iconWidth = _coinIcon->getContentSize().width;
    _coinIcon->setPosition(platform::Vec2(iconWidth / 2, getContentSize().height / 2));
    addChild(_coinIcon);
    // The counter is anchored at its middle: an icon 44 wide and a number 100 wide give x = 44 +
    // 50 + 10 = 104, a gap of 10.
    _counter->setPosition(
        platform::Vec2(iconWidth + _counter->getContentSize().width / 2 + 10, _coinIcon->getPosition().y));
    addChild(_counter);
    return true;
}

// Not virtual: through a CoinBox pointer the count starts without the flips.
void FixedCoinBox::updateCoin(int from, int to)
{
    CoinBox::updateCoin(from, to);
    flipIcon(5);
}
