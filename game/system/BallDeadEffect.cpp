/*
 * Throws small sprites outwards from the node's own origin and then removes the node. create()
 * makes the sprites in the ball's colour but leaves them unattached; start() attaches and animates
 * them and plays the game-over sound. The caller has to place the node, since the ball's position
 * is not read here.
 */
#include "game/system/BallDeadEffect.h"

#include "app/common/SoundManager.h"
#include "core/PointUtils.h"
#include "core/RandEngine.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <cmath>
#include <new>

using platform::DelayTime;
using platform::Sequence;

BallDeadEffect* BallDeadEffect::create(platform::Node* ball)
{
    auto* effect = new (std::nothrow) BallDeadEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->initWithBall(ball));
}

bool BallDeadEffect::initWithBall(platform::Node* ball)
{
    if (ball == nullptr || !Node::init()) {
        return false;
    }
    setCascadeColorEnabled(true);
    for (int i = 0; i < SPECK_COUNT; ++i) {
        platform::Sprite* speck = platform::Sprite::createWithSpriteFrameName(FRAME_NAME);
        // One sprite that cannot be made fails the whole effect.
        if (speck == nullptr) {
            return false;
        }
        speck->setColor(ball->getColor());
        _specks.pushBack(speck);
    }
    return true;
}

void BallDeadEffect::start()
{
    auto& random = zf::core::RandEngine::SharedEngine;
    for (platform::Sprite* speck : _specks) {
        addChild(speck);
        const float angle = zf::core::RADIAN(static_cast<float>(random.rand(0, 360)));
        // The two reaches are drawn separately, so the specks do not land on one circle: at 90
        // degrees with reachY 100 a speck ends near (0, 100).
        const auto reachX = static_cast<float>(random.rand(80, 240));
        const auto reachY = static_cast<float>(random.rand(80, 240));
        speck->setScale(1.0f - static_cast<float>(random.rand(0, 5)) * 0.1f);
        // Movement, fading and shrinking end together at 1.3 s: 0.9 + 0.4 for the fade and 1.1 +
        // 0.2 for the shrink.
        speck->runAction(platform::Spawn::create(
            platform::EaseAction::create(
                platform::MoveTo::create(1.3f, {std::cos(angle) * reachX, std::sin(angle) * reachY}),
                platform::EaseCurve::QuarticOut),
            Sequence::create(DelayTime::create(0.9f), platform::FadeOut::create(0.4f)),
            Sequence::create(DelayTime::create(1.1f), platform::ScaleTo::create(0.2f, 0.0f))));
    }
    runAction(Sequence::create(DelayTime::create(LIFETIME), platform::RemoveSelf::create()));
    SoundManager::getInstance()->playSE(Sound::SE::GAMEOVER);
}
