/*
 * Turns a list of points into a chain of Chipmunk segments, one for each pair of neighbours that
 * differ. _linkStarts records the first point of each segment, so applyScale() can find its ends
 * again. No area is set, so it stays 0 and the chain adds no mass.
 */
#include "platform/physics/PhysicsShapeEdgeChain.h"

#include "platform/physics/ChipmunkConversions.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <new>

namespace platform {

PhysicsShapeEdgeChain* PhysicsShapeEdgeChain::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                     float border)
{
    auto* shape = new (std::nothrow) PhysicsShapeEdgeChain(points, count, material, border);
    return standalone(autoreleaseIfInitialized(shape, shape != nullptr));
}

PhysicsShapeEdgeChain::PhysicsShapeEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material,
                                             float border)
    : PhysicsShape(Type::EDGECHAIN, material), _border(std::fabs(finiteOrZero(border)))
{
    for (int i = 0; points != nullptr && i < count; ++i) {
        _basePoints.push_back(finiteOrZero(points[i]));
    }
    _points = _basePoints;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        if (_points[i] != _points[i + 1]) {
            adoptCPShape(cpSegmentShapeNew(nullptr, toCP(_points[i]), toCP(_points[i + 1]), _border));
            // Links and Chipmunk shapes share an index: points P, P, Q give one shape, and its
            // start is 1.
            _linkStarts.push_back(i);
        }
    }
}

Vec2 PhysicsShapeEdgeChain::getOffset() const
{
    if (_points.empty()) {
        return Vec2::ZERO;
    }
    auto [minX, maxX] =
        std::minmax_element(_points.begin(), _points.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(_points.begin(), _points.end(), [](const Vec2& a, const Vec2& b) { return a.y < b.y; });
    // The middle of the bounding box: (0, 0), (4, 0), (4, 2) give (2, 1).
    return Vec2((minX->x + maxX->x) * 0.5f, (minY->y + maxY->y) * 0.5f);
}

void PhysicsShapeEdgeChain::applyScale(const Vec2& scale)
{
    for (std::size_t i = 0; i < _points.size(); ++i) {
        _points[i] = Vec2(_basePoints[i].x * scale.x, _basePoints[i].y * scale.y);
    }
    for (std::size_t link = 0; link < _linkStarts.size(); ++link) {
        std::size_t start = _linkStarts[link];
        // Only the end points move; the border set at creation keeps its width.
        cpSegmentShapeSetEndpoints(getCPShapes()[link], toCP(_points[start]), toCP(_points[start + 1]));
    }
}

} // namespace platform
