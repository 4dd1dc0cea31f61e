#include "platform/physics/PhysicsShapePolygon.h"

#include "platform/physics/ChipmunkConversions.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace platform {
namespace {

// Below this area a hull is treated as a line or a point.
constexpr double MIN_POLYGON_AREA = 1e-6;

// A buffer of the calling thread that the next call reuses: shapes are made by the
// thousand, and each used to allocate one.
std::vector<cpVect>& hullBuffer()
{
    thread_local std::vector<cpVect> hull;
    hull.clear();
    return hull;
}

// The hull of the scaled points, counter-clockwise, in the buffer.
std::vector<cpVect>& convexHull(const Vec2* points, std::size_t count, const Vec2& scale)
{
    std::vector<cpVect>& hull = hullBuffer();
    if (count == 0) {
        return hull;
    }
    for (std::size_t i = 0; i < count; ++i) {
        hull.push_back(cpv(static_cast<double>(points[i].x) * scale.x, static_cast<double>(points[i].y) * scale.y));
    }
    // Chipmunk's hull reduction can look one element past the points it works on, so the
    // buffer it reduces in place has spare room at the end.
    hull.resize(count + 2);
    int hullCount = cpConvexHull(static_cast<int>(count), hull.data(), hull.data(), nullptr, 0.0);
    hull.resize(static_cast<std::size_t>(hullCount));
    return hull;
}

// The scaled corners of a box, given as (x0, y0), (x0, y1), (x1, y1), (x1, y0), in the order
// cpConvexHull gives them: from the lowest of the leftmost corners counter-clockwise,
// without searching for the hull. The general hull for any other points.
std::vector<cpVect>& boxHull(const Vec2* corners, std::size_t count, const Vec2& scale)
{
    if (count != 4) {
        return convexHull(corners, count, scale);
    }
    cpVect scaled[4];
    for (std::size_t i = 0; i < 4; ++i) {
        scaled[i] = cpv(static_cast<double>(corners[i].x) * scale.x, static_cast<double>(corners[i].y) * scale.y);
    }
    const bool rectangle = scaled[0].x == scaled[1].x && scaled[2].x == scaled[3].x && scaled[0].y == scaled[3].y &&
        scaled[1].y == scaled[2].y && scaled[0].x != scaled[2].x && scaled[0].y != scaled[1].y;
    if (!rectangle) {
        return convexHull(corners, count, scale);
    }
    const double left = std::min(scaled[0].x, scaled[2].x);
    const double right = std::max(scaled[0].x, scaled[2].x);
    const double bottom = std::min(scaled[0].y, scaled[1].y);
    const double top = std::max(scaled[0].y, scaled[1].y);
    std::vector<cpVect>& hull = hullBuffer();
    hull.resize(4);
    hull[0] = cpv(left, bottom);
    hull[1] = cpv(right, bottom);
    hull[2] = cpv(right, top);
    hull[3] = cpv(left, top);
    return hull;
}

} // namespace

void PhysicsShapePolygon::BasePoints::assign(const Vec2* points, std::size_t count)
{
    _size = count;
    Vec2* target = _few.data();
    if (count > _few.size()) {
        _many.resize(count);
        target = _many.data();
    }
    std::copy(points, points + count, target);
}

void PhysicsShapePolygon::BasePoints::offsetBy(const Vec2& offset)
{
    Vec2* points = begin();
    for (std::size_t i = 0; i < _size; ++i) {
        points[i] = points[i] + offset;
    }
}

PhysicsShapePolygon* PhysicsShapePolygon::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                 const Vec2& offset)
{
    return standalone(createForBody(points, count, material, offset));
}

PhysicsShapePolygon* PhysicsShapePolygon::createForBody(const Vec2* points, int count, const PhysicsMaterial& material,
                                                        const Vec2& offset)
{
    auto* shape = new (std::nothrow) PhysicsShapePolygon(Type::POLYGON, points, count, material, offset);
    return autoreleaseIfInitialized(shape, shape != nullptr);
}

PhysicsShapePolygon* PhysicsShapePolygon::createUnplaced(const Vec2* points, int count, const PhysicsMaterial& material)
{
    auto* shape = new (std::nothrow) PhysicsShapePolygon(Type::POLYGON, points, count, material);
    return autoreleaseIfInitialized(shape, shape != nullptr);
}

PhysicsShapePolygon::PhysicsShapePolygon(Type type, const Vec2* points, int count, const PhysicsMaterial& material,
                                         const Vec2& offset)
    : PhysicsShapePolygon(type, points, count, material)
{
    place(offset);
}

PhysicsShapePolygon::PhysicsShapePolygon(Type type, const Vec2* points, int count, const PhysicsMaterial& material)
    : PhysicsShape(type, material)
{
    bool finite = points != nullptr && count > 0;
    for (int i = 0; finite && i < count; ++i) {
        finite = std::isfinite(points[i].x) && std::isfinite(points[i].y);
    }
    if (finite) {
        _basePoints.assign(points, static_cast<std::size_t>(count));
    }
}

void PhysicsShapePolygon::place(const Vec2& offset)
{
    if (_placed) {
        return;
    }
    _placed = true;
    _baseOffset = finiteOrZero(offset);
    _basePoints.offsetBy(_baseOffset);
    static_assert(sizeof(cpPolyShape) == CP_POLY_SHAPE_BYTES && alignof(cpPolyShape) <= 8,
                  "the room held for the Chipmunk shape fits it");
    std::vector<cpVect>& hull = hullOfBasePoints();
    if (hull.size() < 3) {
        return;
    }
    // Zeroed first, as a shape Chipmunk allocates itself.
    auto* shape = new (_cpShapeRoom) cpPolyShape();
    cpPolyShapeInitRaw(shape, nullptr, static_cast<int>(hull.size()), hull.data(), 0.0);
    if (shape->shape.massInfo.area > MIN_POLYGON_AREA) {
        holdCPShape(&shape->shape);
        updateMassProperties();
    } else {
        cpShapeDestroy(&shape->shape);
    }
}

PhysicsShapePolygon::~PhysicsShapePolygon()
{
    destroyHeldCPShape();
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
    std::vector<cpVect>& hull = hullOfBasePoints();
    // Scaled flat, the shape keeps its last geometry.
    if (hull.size() >= 3) {
        cpPolyShapeSetVertsRaw(getCPShapes().front(), static_cast<int>(hull.size()), hull.data());
        updateMassProperties();
    }
}

std::vector<cpVect>& PhysicsShapePolygon::hullOfBasePoints() const
{
    const Vec2* points = _basePoints.begin();
    return getType() == Type::BOX ? boxHull(points, _basePoints.size(), _scale)
                                  : convexHull(points, _basePoints.size(), _scale);
}

void PhysicsShapePolygon::updateMassProperties()
{
    _pointsRead = false;
    // Chipmunk's own cpAreaForPoly of the vertices it was given, without a radius.
    _hullArea = getCPShapes().front()->massInfo.area;
    setArea(static_cast<float>(_hullArea));
}

double PhysicsShapePolygon::momentOfUnitMass() const
{
    if (isDegenerate() || _hullArea <= MIN_POLYGON_AREA) {
        return 0.0;
    }
    // The vertices the Chipmunk shape holds, as given, follow its transformed ones; read
    // in place, as Chipmunk's checked getter is dear for lines of a thousand shapes.
    const auto* shape = reinterpret_cast<const cpPolyShape*>(getCPShapes().front());
    std::vector<cpVect>& hull = hullBuffer();
    const int count = shape->count;
    for (int i = 0; i < count; ++i) {
        hull.push_back(shape->planes[count + i].v0);
    }
    return cpMomentForPoly(1.0, count, hull.data(), cpvzero, 0.0);
}

} // namespace platform
