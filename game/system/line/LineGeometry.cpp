/*
 * Plane geometry without state: a segment crossing test, the tangent used to mitre a corner, and a
 * corner sort for quads that builds on the crossing test.
 */
#include "game/system/line/LineGeometry.h"

#include "game/system/VectorUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float SEGMENT_TOLERANCE = 1e-5f;
// LineJoint divides half the width by this tangent, so 0.5 lets a mitre reach at most two
// half-widths along the segment.
constexpr float MIN_TILT_TANGENT = 0.5f;
} // namespace

namespace LineGeometry {

bool intersectSegments(const platform::Vec2& p, const platform::Vec2& r, const platform::Vec2& q,
                       const platform::Vec2& s, platform::Vec2* point)
{
    const float den = VectorUtil::cross(r, s);
    if (den == 0.0f) {
        return false;
    }
    const platform::Vec2 w = q - p;
    // Solves p + r * t = q + s * u by crossing both sides with r, then with s.
    const float u = VectorUtil::cross(w, r) / den;
    const float t = VectorUtil::cross(w, s) / den;
    if (t + SEGMENT_TOLERANCE < 0.0f || t - SEGMENT_TOLERANCE > 1.0f || u + SEGMENT_TOLERANCE < 0.0f ||
        u - SEGMENT_TOLERANCE > 1.0f) {
        return false;
    }
    if (point != nullptr) {
        *point = p + r * t;
    }
    return true;
}

float calcTiltTangent(const platform::Vec2& along, const platform::Vec2& at, const platform::Vec2* neighbour)
{
    if (neighbour == nullptr) {
        return 0.0f;
    }
    const platform::Vec2 a = VectorUtil::normalize(along - at);
    const platform::Vec2 b = VectorUtil::normalize(*neighbour - at);
    const platform::Vec2 c = VectorUtil::normalize(a + b);
    // The tangent of half the angle between the arms, 1 or -1 at a right angle; a wrap of 2 pi in
    // the difference does not change it.
    const float t = std::tan(std::atan2(c.y, c.x) - std::atan2(a.y, a.x));
    if (std::isnan(t) || std::fabs(t) < MIN_TILT_TANGENT) {
        return 0.0f;
    }
    return t;
}

void orderQuadClockwise(std::array<platform::Vec2, 4>& quad)
{
    if (intersectSegments(quad[0], quad[1] - quad[0], quad[2], quad[3] - quad[2])) {
        // For example (0,0), (1,1), (0,1), (1,0) becomes (0,0), (0,1), (1,1), (1,0), which is
        // already clockwise.
        std::swap(quad[1], quad[2]);
    }
    if (VectorUtil::cross(quad[1] - quad[0], quad[2] - quad[1]) > 0.0f) {
        std::reverse(quad.begin(), quad.end());
    }
}

} // namespace LineGeometry
