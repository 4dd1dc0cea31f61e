/*
 * Plays a one-shot burst of eight rays around a target's outline. create() only stores the target
 * and colour; start() reads the target's size, builds the rays with their actions and schedules
 * the ending on the effect itself. The target must therefore still exist when start() is called.
 */
#include "ui/effect/AppearEffect.h"

#include "core/PointUtils.h"
#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <cmath>
#include <new>

using namespace platform;

AppearEffect* AppearEffect::create(Node* target, const Color3B& color)
{
    auto* effect = new (std::nothrow) AppearEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->initWithTarget(target, color));
}

bool AppearEffect::initWithTarget(Node* target, const Color3B& color)
{
    if (!Node::init()) {
        return false;
    }
    _target = target;
    _color = color;
    return true;
}

void AppearEffect::start(const Callback& callback)
{
    // Without a target the rays start RAY_GAP from the centre.
    const Size targetSize = _target != nullptr ? _target->getContentSize() : Size::ZERO;
    for (int i = 0; i < RAY_COUNT; ++i) {
        const float degrees = 45.0f * static_cast<float>(i);
        const float radians = zf::core::RADIAN(degrees);
        Sprite* ray = Sprite::createWithSpriteFrameName("effect_ray.png");
        if (ray == nullptr) {
            continue;
        }
        ray->setColor(_color);
        ray->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        // The sign turns the sprite to match the counter-clockwise angle used by cos and sin, so
        // that the ray points outwards.
        ray->setRotation(-degrees);
        // For a 100 x 60 target, the ray at 0 degrees starts at (60, 0) and the one at 90 degrees
        // at (0, 40).
        ray->setPosition(Vec2(std::cos(radians) * (targetSize.width / 2 + RAY_GAP),
                              std::sin(radians) * (targetSize.height / 2 + RAY_GAP)));
        addChild(ray);
        // Zero width with the anchor at the left end makes the ray grow outwards from its starting
        // point.
        ray->setScale(0, 1);

        const float rayWidth = ray->getContentSize().width;
        const Vec2 travel(std::cos(radians) * rayWidth, std::sin(radians) * rayWidth);
        // Ends after 0.1 + 0.1 + 0.4 = 0.6 seconds, before DURATION removes the effect.
        ray->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.1f, 1),
                                        Spawn::create(MoveBy::create(0.4f, travel), FadeOut::create(0.4f))));
    }
    // The callback is captured by copy because it runs after start() has returned, and it comes
    // before the removal.
    runAction(Sequence::create(DelayTime::create(DURATION), CallFunc::create([this, callback] {
                                   if (callback) {
                                       callback(this);
                                   }
                               }),
                               RemoveSelf::create(true)));
}
