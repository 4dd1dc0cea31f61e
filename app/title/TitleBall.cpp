/*
 * A tinted ball sprite that goes through two stages. It first pops in as a mere picture with an
 * effect and a sound, and later receives a physics body that lets it fall and collide. The type
 * given at creation sets the tint and, later, the body's material.
 */
#include "app/title/TitleBall.h"

#include "app/common/SoundManager.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "ui/effect/AppearEffect.h"

#include <new>

namespace {
constexpr int APPEAR_EFFECT_Z_ORDER = 12;
constexpr float APPEAR_START_SCALE = 0.6f;
constexpr float APPEAR_SECONDS = 0.2f;
} // namespace

const platform::Color3B TitleBall::BLUE_TINT(62, 191, 240);
const platform::Color3B TitleBall::PINK_TINT(238, 135, 180);

TitleBall* TitleBall::create(Ball::Type type)
{
    auto* ball = new (std::nothrow) TitleBall();
    return platform::autoreleaseIfInitialized(ball, ball != nullptr && ball->initWithType(type));
}

bool TitleBall::initWithType(Ball::Type type)
{
    if (!initWithSpriteFrameName(FRAME_NAME)) {
        return false;
    }
    // Any type other than blue gets the pink tint.
    setColor(type == Ball::BLUE ? BLUE_TINT : PINK_TINT);
    _type = type;
    return true;
}

void TitleBall::appear()
{
    if (platform::Node* parent = getParent()) {
        if (AppearEffect* effect = AppearEffect::create(this, getColor())) {
            // The effect is added to the parent, not to the ball, so the ball's scaling leaves it
            // alone. Without a parent the ball still grows and sounds.
            effect->setPosition(getPosition());
            parent->addChild(effect, APPEAR_EFFECT_Z_ORDER);
            effect->start(nullptr);
        }
    }
    // Set before Show runs, so the ball is never seen at full size first. BackOut then carries it
    // from 0.6 slightly past 1.0 and back.
    setScale(APPEAR_START_SCALE);
    runAction(platform::Sequence::create(
        platform::Show::create(),
        platform::EaseAction::create(platform::ScaleTo::create(APPEAR_SECONDS, 1.0f), platform::EaseCurve::BackOut)));
    SoundManager::getInstance()->playSE(Sound::SE::BALL_APPEAR);
}

void TitleBall::toPhysicsObject(bool dynamic)
{
    platform::PhysicsBody* body =
        platform::PhysicsBody::createCircle(RADIUS, Ball::BALL_MATERIALS().at(_type), platform::Vec2::ZERO);
    body->setDynamic(dynamic);
    // The collision masks are set before the body is attached, so it never takes part with default
    // ones.
    PhysicsBitmaskConstants::Ball.setToPhysicsBody(body);
    setPhysicsBody(body);
}
