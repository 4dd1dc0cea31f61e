/*
 * Works out the corners of a thick segment. They are first laid out around the origin along the x
 * axis, each end slanted by its tilt, then turned to the segment's direction and moved to its
 * middle. The shared instance holds no state, so a result depends on the arguments alone.
 */
#include "game/system/line/UserLinePrimitives.h"

#include "game/system/VectorUtil.h"
#include "game/system/line/LineGeometry.h"
#include "platform/bridge/AndroidLog.h"

#include <cmath>
#include <utility>

UserLinePrimitives& UserLinePrimitives::getInstance()
{
    static UserLinePrimitives instance;
    return instance;
}

UserLinePrimitives::Quad UserLinePrimitives::createLineVertices(float width, const platform::Vec2* from,
                                                                const platform::Vec2* to,
                                                                const platform::Vec2* previous,
                                                                const platform::Vec2* next, bool extendEnds) const
{
    Quad corners {};
    if (from == nullptr && to == nullptr) {
        platform::AndroidLog::getInstance().assertionFailed(__FILE__, __func__, __LINE__,
                                                            "a thick segment needs at least one point");
        return corners;
    }
    const float half = width / 2.0f;
    if (from == nullptr || to == nullptr) {
        const platform::Vec2& point = from != nullptr ? *from : *to;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const bool atEnd = i >= 2;
            const bool odd = (i % 2) == 1;
            corners[i] = point + platform::Vec2(atEnd ? half : -half, odd ? half : -half);
        }
        return corners;
    }

    const float tiltFrom = LineGeometry::calcTiltTangent(*to, *from, previous);
    const float tiltTo = LineGeometry::calcTiltTangent(*from, *to, next);
    const platform::Vec2 direction = VectorUtil::normalize(*to - *from);
    platform::Vec2 start = *from;
    platform::Vec2 end = *to;
    if (extendEnds) {
        if (previous == nullptr) {
            start = *from - direction * half;
        }
        if (next == nullptr) {
            end = *to + direction * half;
        }
    }
    // From (0, 0) to (10, 0) at width 4, with both ends extended and no tilt, start is (-2, 0) and
    // end (12, 0), so halfLength is 7, middle is (5, 0) and corner 0 is (-2, 2).
    const platform::Vec2 span = end - start;
    const float halfLength = span.length() / 2.0f;
    const platform::Vec2 turn = platform::Vec2::forAngle(std::atan2(span.y, span.x));
    const platform::Vec2 middle = (start + end) / 2.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const bool atEnd = i >= 2;
        const bool odd = (i % 2) == 1;
        platform::Vec2 v(0.0f, odd ? -half : half);
        const float tilt = atEnd ? tiltTo : tiltFrom;
        // A zero tilt leaves the end square and must not reach the division. With half 5 and tilt
        // 1, the two corners of an end move by 5 and -5 along the segment.
        if (tilt != 0.0f) {
            v.x = v.y / tilt;
        }
        v.x += atEnd ? halfLength : -halfLength;
        corners[i] = v.rotate(turn) + middle;
    }
    // Strong slants on a short segment can make the two end edges cross; exchanging corners 0 and
    // 2 uncrosses them.
    if (LineGeometry::intersectSegments(corners[0], corners[1] - corners[0], corners[2], corners[3] - corners[2])) {
        std::swap(corners[0], corners[2]);
    }
    return corners;
}
