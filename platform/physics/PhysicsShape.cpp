/*
 * Keeps a collision shape's material, area and moment in step with the Chipmunk shapes behind it.
 * Subclasses build those shapes without a body and hand them over through adoptCPShape() or
 * holdCPShape(); the body later attaches and detaches them. A material change is pushed to each
 * Chipmunk shape, and to the body when the shape adds mass.
 */
#include "platform/physics/PhysicsShape.h"

#include "platform/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cmath>

namespace platform {
namespace {

float positiveOrZero(float value)
{
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

} // namespace

void PhysicsShape::ChipmunkShapes::push_back(cpShape* shape)
{
    if (_one == nullptr && _many.empty()) {
        _one = shape;
        return;
    }
    // The second shape moves the first into the vector: after A and B, _many is {A, B}, and it
    // alone is read from then on.
    if (_many.empty()) {
        _many.push_back(_one);
    }
    _many.push_back(shape);
}

void PhysicsShape::ChipmunkShapes::clear()
{
    _one = nullptr;
    _many.clear();
}

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material) : _type(type), _material(material) {}

PhysicsShape::~PhysicsShape()
{
    for (cpShape* shape : _cpShapes) {
        cpShapeFree(shape);
    }
}

void PhysicsShape::adoptCPShape(cpShape* shape)
{
    // Body-less, so the setters would only store the values.
    shape->userData = this;
    shape->e = positiveOrZero(_material.restitution);
    shape->u = positiveOrZero(_material.friction);
    _cpShapes.push_back(shape);
}

void PhysicsShape::holdCPShape(cpShape* shape)
{
    adoptCPShape(shape);
    _heldShape = shape;
}

void PhysicsShape::destroyHeldCPShape()
{
    if (_heldShape == nullptr) {
        return;
    }
    // Destroyed, not freed, because the memory belongs to the subclass. Clearing the list below
    // then keeps the base destructor from freeing it.
    cpShapeDestroy(_heldShape);
    _heldShape = nullptr;
    _cpShapes.clear();
}

void PhysicsShape::setArea(float area)
{
    _area = positiveOrZero(area);
    _momentKnown = false;
}

float PhysicsShape::momentPerMass() const
{
    // Kept per unit of mass, so a density change needs no new moment: getMoment() multiplies by
    // the current mass.
    if (!_momentKnown) {
        _momentPerMass = positiveOrZero(static_cast<float>(momentOfUnitMass()));
        _momentKnown = true;
    }
    return _momentPerMass;
}

void PhysicsShape::setMaterial(const PhysicsMaterial& material)
{
    _material = material;
    materialChanged();
}

void PhysicsShape::setDensity(float density)
{
    _material.density = density;
    materialChanged();
}

void PhysicsShape::setRestitution(float restitution)
{
    _material.restitution = restitution;
    materialChanged();
}

void PhysicsShape::setFriction(float friction)
{
    _material.friction = friction;
    materialChanged();
}

void PhysicsShape::applyMaterial(cpShape* shape) const
{
    // Chipmunk aborts on a negative value: a negative or non-finite one counts as 0.
    cpShapeSetElasticity(shape, positiveOrZero(_material.restitution));
    cpShapeSetFriction(shape, positiveOrZero(_material.friction));
}

void PhysicsShape::materialChanged()
{
    for (cpShape* shape : _cpShapes) {
        applyMaterial(shape);
    }
    if (_body != nullptr && _contributesMass) {
        _body->shapeMassChanged();
    }
}

bool PhysicsShape::shouldCollide(const PhysicsShape& a, const PhysicsShape& b)
{
    if (a._group != 0 && a._group == b._group) {
        return a._group > 0;
    }
    // Both directions must match. Category 1 with collision mask 2 collides with category 2 and
    // mask 1; if the second mask were 2, 1 & 2 would be 0 and they would not.
    return (a._categoryBitmask & b._collisionBitmask) != 0 && (b._categoryBitmask & a._collisionBitmask) != 0;
}

bool PhysicsShape::shouldReport(const PhysicsShape& a, const PhysicsShape& b)
{
    // The contact-test mask starts at 0, so nothing is reported until both shapes set one.
    return (a._categoryBitmask & b._contactTestBitmask) != 0 && (b._categoryBitmask & a._contactTestBitmask) != 0;
}

void PhysicsShape::attachToBody(PhysicsBody* body, cpBody* cpBody, bool contributesMass)
{
    _body = body;
    _contributesMass = contributesMass;
    for (cpShape* shape : _cpShapes) {
        // Chipmunk refuses a new body while the shape is in a space, so it must be taken out
        // first.
        cpShapeSetBody(shape, cpBody);
    }
}

void PhysicsShape::detachFromBody()
{
    _body = nullptr;
    _contributesMass = false;
    for (cpShape* shape : _cpShapes) {
        cpShapeSetBody(shape, nullptr);
    }
    updateBodylessBounds();
}

void PhysicsShape::updateBodylessBounds()
{
    // A shape without a body lies in world coordinates.
    for (cpShape* shape : _cpShapes) {
        cpShapeUpdate(shape, cpTransformIdentity);
    }
}

} // namespace platform
