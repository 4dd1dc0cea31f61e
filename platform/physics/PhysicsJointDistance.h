#pragma once

#include "platform/base/Ref.h"

struct cpConstraint;

namespace platform {

class PhysicsBody;
class PhysicsWorld;

// Keeps two bodies' origins at a fixed distance; at distance 0 it is a pivot. The joined
// bodies do not collide with each other. It holds both bodies.
class PhysicsJointDistance : public Ref {
public:
    static PhysicsJointDistance* create(PhysicsBody* bodyA, PhysicsBody* bodyB, float distance = 0.0f);
    ~PhysicsJointDistance() override;

    PhysicsBody* getBodyA() const { return _bodyA; }
    PhysicsBody* getBodyB() const { return _bodyB; }
    float getDistance() const { return _distance; }
    PhysicsWorld* getWorld() const { return _world; }
    cpConstraint* getCPConstraint() const { return _constraint; }

private:
    friend class PhysicsWorld;

    PhysicsJointDistance(PhysicsBody* bodyA, PhysicsBody* bodyB, float distance);

    PhysicsBody* _bodyA;
    PhysicsBody* _bodyB;
    float _distance;
    cpConstraint* _constraint;
    PhysicsWorld* _world = nullptr;
};

} // namespace platform
