#pragma once

#include "core/Uncopyable.h"
#include "game/system/object/IObjectInfo.h"
#include "platform/base/Color.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Sprite.h"

#include <map>

// One of the two balls of a stage: a tinted sprite with a circular body. It starts with a
// fixed body; the stage gives it a dynamic one when play starts.
class Ball : public platform::Sprite, public IObjectInfo, private zf::core::Uncopyable {
public:
    enum Type : int { PINK = 0, BLUE = 1 };

    static constexpr float RADIUS = 22.0f;
    static constexpr const char* FRAME_NAME = "object_ball.png";
    static const platform::Color3B BLUE_COLOR;
    static const platform::Color3B PINK_COLOR;
    static const std::map<Type, platform::PhysicsMaterial>& BALL_MATERIALS();

    // Null when the sprite frame is missing.
    static Ball* create(Type type);

    // Uniform scale only: an uneven request is ignored.
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;

    virtual bool initWithType(Type type);
    // The ray burst and the grow-in of the title's opening.
    virtual void appear();
    // Hides the ball for good, keeps its body, moves it into its parent's area and bursts.
    virtual void die();
    virtual bool isDied() const { return _died; }
    // Replaces the body by a new circle with this ball's material and masks.
    virtual void toPhysicsObject(bool dynamic);

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override;

    Type getBallType() const { return _type; }

private:
    Ball() = default;

    Type _type = BLUE;
    bool _died = false;
};
