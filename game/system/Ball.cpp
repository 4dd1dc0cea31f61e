/*
 * Makes the stage's balls, with their bodies, their entrance and their death. A ball's type
 * decides its tint, its material and its saved object type, so initWithType settles it before
 * building the body. Both bursts are added to the ball's parent rather than to the ball. Scaling
 * goes through the one-argument setter, because the two-argument one is disabled here.
 */
#include "game/system/Ball.h"

#include "app/common/SoundManager.h"
#include "game/system/BallDeadEffect.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/actions/ActionMath.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "ui/effect/AppearEffect.h"

#include <algorithm>
#include <new>

namespace {

constexpr int EFFECT_Z_ORDER = 12;
constexpr float APPEAR_START_SCALE = 0.6f;
constexpr float APPEAR_DURATION = 0.2f;

// Scales through the uniform setter, which a ball honours.
class UniformScaleTo : public platform::ScaleTo {
public:
    static UniformScaleTo* create(float duration, float scale)
    {
        auto* action = new (std::nothrow) UniformScaleTo();
        return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, scale, scale));
    }

    // Calls the one-argument setter, since the two-argument one does nothing on a ball. Reading
    // the x values is enough: create gives x and y the same target.
    void update(float t) override
    {
        if (_target != nullptr) {
            _target->setScale(platform::action_math::interpolate(_startX, _endX, t));
        }
    }

    // Makes the same class again, so a copy also scales through the uniform setter.
    UniformScaleTo* clone() const override { return create(_duration, _givenX); }
};

} // namespace

const platform::Color3B Ball::BLUE_COLOR {62, 191, 240};
const platform::Color3B Ball::PINK_COLOR {238, 135, 180};

const std::map<Ball::Type, platform::PhysicsMaterial>& Ball::BALL_MATERIALS()
{
    // Needs an entry for both types, as toPhysicsObject looks them up with at(), which throws on a
    // missing key.
    static const std::map<Type, platform::PhysicsMaterial> materials {
        {BLUE, platform::PhysicsMaterial(0.15f, 0.1f, 0.1f)},
        {PINK, platform::PhysicsMaterial(0.1f, 0.1f, 0.1f)},
    };
    return materials;
}

Ball* Ball::create(Type type)
{
    auto* ball = new (std::nothrow) Ball();
    return autoreleaseIfInitialized(ball, ball != nullptr && ball->initWithType(type));
}

bool Ball::initWithType(Type type)
{
    if (!initWithSpriteFrameName(FRAME_NAME)) {
        return false;
    }
    // Any value other than PINK becomes BLUE, which keeps the material lookup within its two
    // entries.
    _type = type == PINK ? PINK : BLUE;
    setColor(_type == BLUE ? BLUE_COLOR : PINK_COLOR);
    toPhysicsObject(false);
    return true;
}

void Ball::setScale(float scale)
{
    // The explicit Sprite:: matters: an unqualified call would reach the empty override below and
    // change nothing.
    Sprite::setScale(scale, scale);
}

void Ball::setScale(float, float) {}

// The body is new on each call, so the masks have to be set on it again.
void Ball::toPhysicsObject(bool dynamic)
{
    platform::PhysicsBody* body =
        platform::PhysicsBody::createCircle(RADIUS, BALL_MATERIALS().at(_type), platform::Vec2::ZERO);
    body->setDynamic(dynamic);
    PhysicsBitmaskConstants::Ball.setToPhysicsBody(body);
    setPhysicsBody(body);
}

object::Type Ball::getType() const
{
    return _type == BLUE ? object::BLUE_BALL : object::PINK_BALL;
}

void Ball::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    // Writes the object type, not the ball's own enum value.
    StageJson::writeIntMember(writer, "type", getType());
    StageJson::writePointMember(writer, "position", getPosition());
    writer.EndObject();
}

void Ball::die()
{
    if (_died) {
        return;
    }
    // Set before the parent check, so a ball without a parent still counts as dead and a second
    // call does nothing.
    _died = true;
    setVisible(false);
    platform::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const platform::Size& area = parent->getContentSize();
    const platform::Vec2& position = getPosition();
    // In a parent of 640 by 960, a ball at (700, -30) moves to (640, 0). The max with 0 keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    setPosition(std::clamp(position.x, 0.0f, std::max(area.width, 0.0f)),
                std::clamp(position.y, 0.0f, std::max(area.height, 0.0f)));

    // Created after the move, so the burst appears inside the area. It hangs on the parent because
    // the ball itself is hidden.
    BallDeadEffect* effect = BallDeadEffect::create(this);
    if (effect != nullptr) {
        effect->setPosition(getPosition());
        parent->addChild(effect, EFFECT_Z_ORDER);
        effect->start();
    }
}

void Ball::appear()
{
    if (platform::Node* parent = getParent()) {
        AppearEffect* effect = AppearEffect::create(this, getColor());
        effect->setPosition(getPosition());
        parent->addChild(effect, EFFECT_Z_ORDER);
        effect->start(nullptr);
    }
    // Set before the action runs, so that the growth starts from 0.6 and ends at 1.0. Show comes
    // first in the sequence, so a hidden ball is visible while it grows.
    setScale(APPEAR_START_SCALE);
    runAction(platform::Sequence::create(
        platform::Show::create(),
        platform::EaseAction::create(UniformScaleTo::create(APPEAR_DURATION, 1.0f), platform::EaseCurve::BackOut)));
    SoundManager::getInstance()->playSE(Sound::SE::BALL_APPEAR);
}
