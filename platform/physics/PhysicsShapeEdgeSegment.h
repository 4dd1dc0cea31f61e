#pragma once

#include "platform/physics/PhysicsShape.h"

namespace platform {

// A massless line segment with a border radius. A zero-length segment has no geometry.
class PhysicsShapeEdgeSegment : public PhysicsShape {
public:
    static PhysicsShapeEdgeSegment* create(const Vec2& a, const Vec2& b,
                                           const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                           float border = 1.0f);

    // At the current scale.
    Vec2 getPointA() const { return _a; }
    Vec2 getPointB() const { return _b; }
    float getBorder() const { return _border; }
    Vec2 getOffset() const override { return _a.getMidpoint(_b); }

protected:
    void applyScale(const Vec2& scale) override;

private:
    PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border);

    Vec2 _baseA;
    Vec2 _baseB;
    Vec2 _a;
    Vec2 _b;
    float _border;
};

} // namespace platform
