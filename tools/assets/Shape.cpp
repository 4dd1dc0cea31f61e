/*
 * Builds shapes and measures how far a point is from their edge. Each factory stores a kind, the
 * bounds and whatever that kind needs, a radius or points, and distance() switches on the kind to
 * read them back. The bounds are more than a summary: rectangles and circles are measured from
 * them, so they must agree with the radius.
 */
#include "tools/assets/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assets {

namespace {

float segmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    // Projects the point on the segment and clamps to its ends. From (0,0) to (10,0), the point
    // (13,4) gives t = 1.3, cut to 1, and a distance of 5. A segment of no length counts as its
    // first point.
    const float t =
        lengthSquared > 0.0f ? std::clamp(((px - ax) * dx + (py - ay) * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

Shape Shape::roundedRect(float x, float y, float width, float height, float radius)
{
    Shape shape;
    shape._kind = Kind::ROUNDED_RECT;
    shape._bounds = {x, y, width, height};
    // At most half the shorter side, so distance() never gets a negative half size: 20 x 10 with
    // radius 8 is stored with 5.
    shape._radius = std::clamp(radius, 0.0f, std::min(width, height) / 2.0f);
    return shape;
}

Shape Shape::circle(float centerX, float centerY, float radius)
{
    Shape shape;
    shape._kind = Kind::CIRCLE;
    shape._bounds = {centerX - radius, centerY - radius, 2.0f * radius, 2.0f * radius};
    shape._radius = radius;
    return shape;
}

Shape Shape::line(float x1, float y1, float x2, float y2, float width)
{
    Shape shape;
    shape._kind = Kind::LINE;
    shape._radius = width / 2.0f;
    shape._points = {{x1, y1}, {x2, y2}};
    // Grown by half the width on every side to take in the round ends.
    shape._bounds = {std::min(x1, x2) - shape._radius, std::min(y1, y2) - shape._radius, std::fabs(x2 - x1) + width,
                     std::fabs(y2 - y1) + width};
    return shape;
}

Shape Shape::polygon(std::vector<std::pair<float, float>> points)
{
    Shape shape;
    shape._kind = Kind::POLYGON;
    if (!points.empty()) {
        float minX = points[0].first;
        float maxX = minX;
        float minY = points[0].second;
        float maxY = minY;
        for (const auto& [x, y] : points) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        shape._bounds = {minX, minY, maxX - minX, maxY - minY};
    }
    // Moved only after the loop above has read the points; an empty list keeps zero bounds.
    shape._points = std::move(points);
    return shape;
}

float Shape::distance(float x, float y) const
{
    switch (_kind) {
    case Kind::ROUNDED_RECT: {
        // Measures to an inner box shrunk by the radius, then takes the radius off. For 20 x 10 at
        // the origin with radius 2, the point (23,5) has qx = 5 and qy = -3, giving 3; the centre
        // gives -3 - 2 = -5.
        const float halfWidth = _bounds.width / 2.0f - _radius;
        const float halfHeight = _bounds.height / 2.0f - _radius;
        const float qx = std::fabs(x - (_bounds.x + _bounds.width / 2.0f)) - halfWidth;
        const float qy = std::fabs(y - (_bounds.y + _bounds.height / 2.0f)) - halfHeight;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - _radius;
    }
    case Kind::CIRCLE:
        return std::hypot(x - (_bounds.x + _radius), y - (_bounds.y + _radius)) - _radius;
    case Kind::LINE:
        return segmentDistance(x, y, _points[0].first, _points[0].second, _points[1].first, _points[1].second) -
            _radius;
    case Kind::POLYGON: {
        if (_points.size() < 3) {
            return std::numeric_limits<float>::max();
        }
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
            const auto& [xi, yi] = _points[i];
            const auto& [xj, yj] = _points[j];
            nearest = std::min(nearest, segmentDistance(x, y, xi, yi, xj, yj));
            // Counts edges crossed by a ray to the right; an odd count is inside. The first test
            // also rules out level edges, so yj - yi is never zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside ? -nearest : nearest;
    }
    }
    return std::numeric_limits<float>::max();
}

} // namespace assets
