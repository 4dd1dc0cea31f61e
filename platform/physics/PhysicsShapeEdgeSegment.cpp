/*
 * Keeps the endpoints both as given and as scaled, and mirrors the scaled ones into a single
 * Chipmunk segment that exists unless the ends coincide. The constructor builds that segment, and
 * applyScale later moves its ends in place.
 */
#include "platform/physics/PhysicsShapeEdgeSegment.h"

#include "platform/physics/ChipmunkConversions.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <new>

namespace platform {

PhysicsShapeEdgeSegment* PhysicsShapeEdgeSegment::create(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                                         float border)
{
    auto* shape = new (std::nothrow) PhysicsShapeEdgeSegment(a, b, material, border);
    return standalone(autoreleaseIfInitialized(shape, shape != nullptr));
}

PhysicsShapeEdgeSegment::PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                                 float border)
    : PhysicsShape(Type::EDGESEGMENT, material), _baseA(finiteOrZero(a)), _baseB(finiteOrZero(b)), _a(_baseA),
      _b(_baseB), _border(std::fabs(finiteOrZero(border)))
{
    if (_a != _b) {
        adoptCPShape(cpSegmentShapeNew(nullptr, toCP(_a), toCP(_b), _border));
    }
}

void PhysicsShapeEdgeSegment::applyScale(const Vec2& scale)
{
    // Scaling starts from the base points, so scales replace each other: x = 2 under scale 2 and
    // then scale 3 gives 6, not 12.
    _a = Vec2(_baseA.x * scale.x, _baseA.y * scale.y);
    _b = Vec2(_baseB.x * scale.x, _baseB.y * scale.y);
    if (!getCPShapes().empty()) {
        cpSegmentShapeSetEndpoints(getCPShapes().front(), toCP(_a), toCP(_b));
    }
}

} // namespace platform
