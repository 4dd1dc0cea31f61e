#pragma once

#include "platform/physics/PhysicsShape.h"

#include <vector>

namespace platform {

// A massless open polyline of segments with a border radius; zero-length links are skipped.
class PhysicsShapeEdgeChain : public PhysicsShape {
public:
    static PhysicsShapeEdgeChain* create(const Vec2* points, int count,
                                         const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                         float border = 1.0f);

    // At the current scale.
    const std::vector<Vec2>& getPoints() const { return _points; }
    float getBorder() const { return _border; }
    // The centre of the points' bounding box.
    Vec2 getOffset() const override;

protected:
    void applyScale(const Vec2& scale) override;

private:
    PhysicsShapeEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material, float border);

    std::vector<Vec2> _basePoints;
    // Index of the first point of each link that has a Chipmunk segment.
    std::vector<std::size_t> _linkStarts;
    std::vector<Vec2> _points;
    float _border;
};

} // namespace platform
