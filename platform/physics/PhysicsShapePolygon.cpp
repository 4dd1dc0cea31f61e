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

// The hull of the scaled points, counter-clockwise, in a buffer of the calling thread that
// the next call reuses: shapes are made by the thousand, and each used to allocate one.
std::vector<cpVect>& convexHull(const std::vector<Vec2>& points, const Vec2& scale)
{
    thread_local std::vector<cpVect> hull;
    hull.clear();
    if (points.empty()) {
        return hull;
    }
    for (const Vec2& p : points) {
        hull.push_back(cpv(static_cast<double>(p.x) * scale.x, static_cast<double>(p.y) * scale.y));
    }
    // Chipmunk's hull reduction can look one element past the points it works on, so the
    // buffer it reduces in place has spare room at the end.
    hull.resize(points.size() + 2);
    int count = cpConvexHull(static_cast<int>(points.size()), hull.data(), hull.data(), nullptr, 0.0);
    hull.resize(static_cast<std::size_t>(count));
    return hull;
}

double hullArea(const std::vector<cpVect>& hull)
{
    return hull.size() >= 3 ? cpAreaForPoly(static_cast<int>(hull.size()), hull.data(), 0.0) : 0.0;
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
    std::vector<cpVect>& hull = convexHull(_basePoints, _scale);
    const double area = hullArea(hull);
    if (area > MIN_POLYGON_AREA) {
        adoptCPShape(cpPolyShapeNewRaw(nullptr, static_cast<int>(hull.size()), hull.data(), 0.0));
        updateMassProperties(hull, area);
    }
}

const std::vector<Vec2>& PhysicsShapePolygon::getPoints() const
{
    if (!_pointsRead) {
        _points.clear();
        if (!isDegenerate()) {
            const cpShape* shape = getCPShapes().front();
            const int count = cpPolyShapeGetCount(shape);
            _points.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                _points.push_back(fromCP(cpPolyShapeGetVert(shape, i)));
            }
        }
        _pointsRead = true;
    }
    return _points;
}

Vec2 PhysicsShapePolygon::getOffset() const
{
    return Vec2(_baseOffset.x * _scale.x, _baseOffset.y * _scale.y);
}

void PhysicsShapePolygon::applyScale(const Vec2& scale)
{
    _scale = scale;
    if (isDegenerate()) {
        return;
    }
    std::vector<cpVect>& hull = convexHull(_basePoints, _scale);
    // Scaled flat, the shape keeps its last geometry.
    if (hull.size() >= 3) {
        cpPolyShapeSetVertsRaw(getCPShapes().front(), static_cast<int>(hull.size()), hull.data());
        updateMassProperties(hull, hullArea(hull));
    }
}

void PhysicsShapePolygon::updateMassProperties(const std::vector<cpVect>& hull, double area)
{
    _pointsRead = false;
    const int count = static_cast<int>(hull.size());
    double moment = area > MIN_POLYGON_AREA ? cpMomentForPoly(1.0, count, hull.data(), cpvzero, 0.0) : 0.0;
    setMassProperties(static_cast<float>(area), static_cast<float>(moment));
}

} // namespace platform
