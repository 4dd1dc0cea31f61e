#pragma once

#include "core/Uncopyable.h"
#include "game/system/Ball.h"
#include "platform/render/Sprite.h"

// A ball of the title's opening: a larger tinted sprite without a body until the opening
// gives it one.
class TitleBall : public platform::Sprite, private zf::core::Uncopyable {
public:
    static constexpr float RADIUS = 40.0f;
    static constexpr const char* FRAME_NAME = "title_ball.png";
    static const platform::Color3B BLUE_TINT;
    static const platform::Color3B PINK_TINT;

    // Null when the sprite frame is missing.
    static TitleBall* create(Ball::Type type);

    // The ray burst, then the ball grows in from 0.6 with a back-out ease.
    void appear();
    // Replaces the body by a circle of the ball's material and masks.
    void toPhysicsObject(bool dynamic);

    Ball::Type getType() const { return _type; }

private:
    TitleBall() = default;
    bool initWithType(Ball::Type type);

    Ball::Type _type = Ball::BLUE;
};
