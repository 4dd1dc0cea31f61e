#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/scene/Node.h"

#include <deque>

namespace platform {
class DrawNode;
class PhysicsContact;
class PhysicsShape;
} // namespace platform

// A platform that glides from one point to another and back forever, carrying its riders
// by adjusting their velocities. Built by story stages only; never saved.
class Lift : public platform::Node, private zf::core::Uncopyable {
public:
    // Riders alone on a circle shape (balls) take this share of the lift's x speed per frame.
    static constexpr double CIRCLE_PUSH = 0.01;
    static constexpr double OTHER_PUSH = 0.1;
    // How far a contact point may lie from the platform's top edge and still carry.
    static constexpr float TOP_TOLERANCE = 1.0f;

    // from and to in the lift's own space; duration is one way, in seconds.
    static Lift* create(const platform::Size& size, const platform::Vec2& from, const platform::Vec2& to,
                        const float& duration);

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    bool onContactBegin(platform::PhysicsContact& contact);
    void onContactSeparate(platform::PhysicsContact& contact);

    platform::DrawNode* getPlatform() const { return _platform; }
    const platform::Vec2& getVelocity() const { return _velocity; }
    const platform::Vector<platform::PhysicsShape*>& getRiders() const { return _riders; }
    const platform::Size& getSize() const { return _size; }
    // The way from the start to the end; the lift runs it back after.
    const platform::Vec2& getMove() const { return _move; }
    float getDuration() const { return _duration; }

private:
    static constexpr int MOVE_ACTION_TAG = 0x11f7;

    Lift() = default;
    bool initWithRun(const platform::Size& size, const platform::Vec2& from, const platform::Vec2& to, float duration);
    // The other shape of a contact with this lift's platform, or null.
    platform::PhysicsShape* otherShapeOnPlatform(platform::PhysicsContact& contact) const;
    bool isOnTopEdge(const platform::Vec2& worldPoint) const;
    void carry(platform::PhysicsShape* rider) const;

    // Held so that a shape freed or a body leaving the world is never touched.
    platform::Vector<platform::PhysicsShape*> _riders;
    platform::DrawNode* _platform = nullptr;
    platform::Size _size;
    platform::Vec2 _move;
    float _duration = 0.0f;
    std::deque<platform::Vec2> _recentPositions;
    platform::Vec2 _velocity;
};
