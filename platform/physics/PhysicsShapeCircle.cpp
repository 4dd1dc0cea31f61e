/*
 * Keeps a Chipmunk circle inside the object itself and matches it to the node's scale. The
 * constructor and applyScale() both set the radius and offset first and then refresh the area,
 * which also drops the stored moment.
 */
#include "platform/physics/PhysicsShapeCircle.h"

#include "platform/physics/ChipmunkConversions.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <cmath>
#include <new>

namespace platform {

PhysicsShapeCircle* PhysicsShapeCircle::create(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    return standalone(createForBody(radius, material, offset));
}

PhysicsShapeCircle* PhysicsShapeCircle::createForBody(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    auto* shape = new (std::nothrow) PhysicsShapeCircle(radius, material, offset);
    return autoreleaseIfInitialized(shape, shape != nullptr);
}

PhysicsShapeCircle::PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
    : PhysicsShape(Type::CIRCLE, material), _baseRadius(finiteOrZero(std::fabs(radius))),
      _baseOffset(finiteOrZero(offset)), _radius(_baseRadius), _offset(_baseOffset)
{
    static_assert(sizeof(cpCircleShape) == CP_CIRCLE_SHAPE_BYTES && alignof(cpCircleShape) <= 8,
                  "the room held for the Chipmunk shape fits it");
    // Zeroed first, as a shape Chipmunk allocates itself.
    auto* shape = new (_cpShapeRoom) cpCircleShape();
    holdCPShape(&cpCircleShapeInit(shape, nullptr, _radius, toCP(_offset))->shape);
    updateMassProperties();
}

PhysicsShapeCircle::~PhysicsShapeCircle()
{
    // Must happen here: the shape's room ends with this class, before the base destructor runs.
    destroyHeldCPShape();
}

void PhysicsShapeCircle::applyScale(const Vec2& scale)
{
    // Scaling starts from the base values, so it does not build up: radius 5 at scale 2 and then 3
    // is 10, then 15. A negative scale mirrors the offset but leaves the radius positive.
    _radius = _baseRadius * std::fabs(scale.x);
    _offset = Vec2(_baseOffset.x * scale.x, _baseOffset.y * scale.y);
    cpShape* shape = getCPShapes().front();
    cpCircleShapeSetRadius(shape, _radius);
    cpCircleShapeSetOffset(shape, toCP(_offset));
    updateMassProperties();
}

void PhysicsShapeCircle::updateMassProperties()
{
    setArea(static_cast<float>(cpAreaForCircle(0.0, _radius)));
}

double PhysicsShapeCircle::momentOfUnitMass() const
{
    // For radius 2 and offset (3, 0) this is 0.5 * 4 + 9 = 11.
    return cpMomentForCircle(1.0, 0.0, _radius, toCP(_offset));
}

} // namespace platform
