/*
 * Wraps a Chipmunk constraint between two bodies' origins. create() turns away bad arguments, so
 * the constructor can use both bodies at once; it builds the constraint and retains the bodies,
 * and the destructor frees the one and releases the others.
 */
#include "platform/physics/PhysicsJointDistance.h"

#include "platform/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <new>

namespace platform {
namespace {

cpConstraint* newConstraint(cpBody* a, cpBody* b, float distance)
{
    // A pin joint at distance 0 has no direction to push along, so that case is a pivot.
    if (distance == 0.0f) {
        return cpPivotJointNew2(a, b, cpvzero, cpvzero);
    }
    cpConstraint* pin = cpPinJointNew(a, b, cpvzero, cpvzero);
    // cpPinJointNew takes its distance from the bodies' current positions, so the wanted one must
    // be set afterwards.
    cpPinJointSetDist(pin, distance);
    return pin;
}

} // namespace

PhysicsJointDistance* PhysicsJointDistance::create(PhysicsBody* bodyA, PhysicsBody* bodyB, float distance)
{
    if (bodyA == nullptr || bodyB == nullptr || bodyA == bodyB || !std::isfinite(distance) || distance < 0.0f) {
        return nullptr;
    }
    auto* joint = new (std::nothrow) PhysicsJointDistance(bodyA, bodyB, distance);
    return autoreleaseIfInitialized(joint, joint != nullptr);
}

PhysicsJointDistance::PhysicsJointDistance(PhysicsBody* bodyA, PhysicsBody* bodyB, float distance)
    : _bodyA(bodyA), _bodyB(bodyB), _distance(distance),
      _constraint(newConstraint(bodyA->getCPBody(), bodyB->getCPBody(), distance))
{
    _bodyA->retain();
    _bodyB->retain();
    cpConstraintSetCollideBodies(_constraint, cpFalse);
}

PhysicsJointDistance::~PhysicsJointDistance()
{
    // Freed while both bodies are still held, since it points to their Chipmunk bodies.
    cpConstraintFree(_constraint);
    _bodyA->release();
    _bodyB->release();
}

} // namespace platform
