/*
 * Drops coin sprites that fall, hop sideways, sparkle and remove themselves. dropCoins caps the
 * number and gives each coin an index; dropCoin builds one sprite and runs its whole life as an
 * action sequence, from which sparkle is called. The index decides spin, hop direction, sound and
 * how long the coin lies, so coins vanish roughly in index order. No state is kept between calls:
 * a second drop adds its own coins, numbered from 0 again.
 */
#include "player/coin/CoinDropLayer.h"

#include "app/common/SoundManager.h"
#include "core/RandEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/JumpBy.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "player/coin/CoinLayerSize.h"

#include <algorithm>
#include <new>

namespace {

// Marks the endless spin so that it can be stopped without touching the coin's main sequence.
constexpr int SPIN_TAG = 1;
constexpr float FALLING_SCALE = 0.1f;
constexpr const char* SPARKLE_FILE = "res/particle/coin.plist";

platform::Sequence* turnOver()
{
    return platform::Sequence::create(platform::ScaleTo::create(0.1f, -FALLING_SCALE, 1.0f),
                                      platform::ScaleTo::create(0.1f, FALLING_SCALE, 1.0f));
}

int randomIn(int min, int max)
{
    return zf::core::RandEngine::SharedEngine.rand(min, max);
}

} // namespace

CoinDropLayer* CoinDropLayer::create(SizeType sizeType)
{
    auto* layer = new (std::nothrow) CoinDropLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithSizeType(sizeType));
}

bool CoinDropLayer::initWithSizeType(SizeType sizeType)
{
    if (!Layer::init()) {
        return false;
    }
    setContentSize(coin_layer::sizeFor(sizeType));
    return true;
}

void CoinDropLayer::dropCoins(int amount)
{
    const int count = std::min(amount, MAX_COINS);
    for (int i = 0; i < count; ++i) {
        dropCoin(i);
    }
}

void CoinDropLayer::dropCoin(int index)
{
    platform::Sprite* coin = platform::Sprite::createWithSpriteFrameName("coin_big.png");
    if (coin == nullptr) {
        return;
    }
    const platform::Size layerSize = getContentSize();
    const platform::Size coinSize = coin->getContentSize();
    const bool even = index % 2 == 0;
    coin->setScale(FALLING_SCALE);
    // Half a coin's width is kept free at both sides: in a layer 640 wide, a coin 60 wide gets an
    // x from 30 to 610.
    const float x = static_cast<float>(
        randomIn(static_cast<int>(coinSize.width / 2), static_cast<int>(layerSize.width - coinSize.width / 2)));
    coin->setPosition(platform::Vec2(x, layerSize.height + coinSize.height / 2));
    addChild(coin);
    const platform::Vec2 landing(x, coinSize.height / 2);
    if (even) {
        // Runs beside the sequence below, because a RepeatForever never finishes and would block
        // any step after it.
        auto* spin = platform::RepeatForever::create(turnOver());
        spin->setTag(SPIN_TAG);
        coin->runAction(spin);
    }
    const float wait = static_cast<float>(randomIn(0, 3)) * 0.1f;
    const float jumpHeight = static_cast<float>(randomIn(50, 150));

    // The random wait of 0 to 0.3 s is followed by a 0.5 s fall and a 0.5 s hop. Coin 0 then lies
    // for 0.2 s and coin 19 for 2.1 s before rising and fading. The last 0.5 s only holds the
    // faded coin until it is removed.
    coin->runAction(platform::Sequence::create(
        platform::DelayTime::create(wait),
        platform::Spawn::create(
            platform::EaseAction::create(platform::MoveTo::create(0.5f, landing), platform::EaseCurve::QuadraticIn),
            platform::ScaleTo::create(0.5f, 1.0f)),
        platform::CallFunc::create([coin] { coin->stopActionByTag(SPIN_TAG); }),
        platform::JumpBy::create(0.5f, platform::Vec2(even ? -150.0f : 150.0f, 0.0f), jumpHeight, 1),
        platform::DelayTime::create(static_cast<float>(index) * 0.1f + 0.2f),
        platform::Spawn::create(
            platform::MoveBy::create(0.2f, platform::Vec2(0.0f, coinSize.height / 2)), platform::FadeOut::create(0.2f),
            platform::ScaleTo::create(0.2f, 1.1f), turnOver(),
            platform::CallFunc::create([this, coin, index] { sparkle(index, coin->getPosition()); })),
        platform::DelayTime::create(0.5f), platform::RemoveSelf::create(true)));
}

void CoinDropLayer::sparkle(int index, const platform::Vec2& position)
{
    // Only even coins sound, so a full drop of 20 plays the effect at most 10 times.
    if (isVisible() && index % 2 == 0) {
        SoundManager::getInstance()->playSE(Sound::SE::COIN);
    }
    platform::ParticleSystem* particles = platform::ParticleSystem::create(SPARKLE_FILE);
    if (particles == nullptr) {
        return;
    }
    particles->setPosition(position);
    // Added to the layer and not to the coin, so the coin's own scaling does not act on it.
    addChild(particles);
    particles->runAction(
        platform::Sequence::create(platform::DelayTime::create(0.5f), platform::RemoveSelf::create(true)));
}
