#include "platform/physics/PhysicsShapePolygon.h"

#include "platform/physics/ChipmunkConversions.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <cmath>
#include <new>

namespace platform {
namespace {

// Below this area a hull is treated as a line or a point.
constexpr double MIN_POLYGON_AREA = 1e-6;

std::vector<cpVect> convexHull(const std::vector<Vec2>& points, const Vec2& scale)
{
    std::vector<cpVect> verts;
    verts.reserve(points.size());
    for (const Vec2& p : points) {
        verts.push_back(cpv(static_cast<double>(p.x) * scale.x, static_cast<double>(p.y) * scale.y));
    }
    if (verts.empty()) {
        return verts;
    }
    // Chipmunk's hull reduction can look one element past the points it works on, so it
    // works in a separate buffer with spare room at the end.
    std::vector<cpVect> hull(verts.size() + 2);
    int count = cpConvexHull(static_cast<int>(verts.size()), verts.data(), hull.data(), nullptr, 0.0);
    hull.resize(static_cast<std::size_t>(count));
    return hull;
}

bool spansArea(const std::vector<cpVect>& hull)
{
    return hull.size() >= 3 && cpAreaForPoly(static_cast<int>(hull.size()), hull.data(), 0.0) > MIN_POLYGON_AREA;
}

} // namespace

PhysicsShapePolygon* PhysicsShapePolygon::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                 const Vec2& offset)
{
    auto* shape = new (std::nothrow) PhysicsShapePolygon(Type::POLYGON, points, count, material, offset);
    return autoreleaseIfInitialized(shape, shape != nullptr);
}

PhysicsShapePolygon::PhysicsShapePolygon(Type type, const Vec2* points, int count, const PhysicsMaterial& material,
                                         const Vec2& offset)
    : PhysicsShape(type, material), _baseOffset(finiteOrZero(offset))
{
    bool finite = points != nullptr && count > 0;
    for (int i = 0; finite && i < count; ++i) {
        finite = std::isfinite(points[i].x) && std::isfinite(points[i].y);
    }
    if (finite) {
        _basePoints.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            _basePoints.push_back(points[i] + _baseOffset);
        }
    }
    std::vector<cpVect> hull = convexHull(_basePoints, _scale);
    if (spansArea(hull)) {
        adoptCPShape(cpPolyShapeNewRaw(nullptr, static_cast<int>(hull.size()), hull.data(), 0.0));
    }
    updateMassProperties();
}

Vec2 PhysicsShapePolygon::getOffset() const
{
    return Vec2(_baseOffset.x * _scale.x, _baseOffset.y * _scale.y);
}

void PhysicsShapePolygon::applyScale(const Vec2& scale)
{
    _scale = scale;
    if (!isDegenerate()) {
        std::vector<cpVect> hull = convexHull(_basePoints, _scale);
        if (hull.size() >= 3) {
            cpPolyShapeSetVertsRaw(getCPShapes().front(), static_cast<int>(hull.size()), hull.data());
        }
    }
    updateMassProperties();
}

void PhysicsShapePolygon::updateMassProperties()
{
    _points.clear();
    if (isDegenerate()) {
        setMassProperties(0.0f, 0.0f);
        return;
    }
    cpShape* shape = getCPShapes().front();
    int count = cpPolyShapeGetCount(shape);
    std::vector<cpVect> verts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        verts[static_cast<std::size_t>(i)] = cpPolyShapeGetVert(shape, i);
        _points.push_back(fromCP(verts[static_cast<std::size_t>(i)]));
    }
    double area = cpAreaForPoly(count, verts.data(), 0.0);
    double moment = area > MIN_POLYGON_AREA ? cpMomentForPoly(1.0, count, verts.data(), cpvzero, 0.0) : 0.0;
    setMassProperties(static_cast<float>(area), static_cast<float>(moment));
}

} // namespace platform
