/*
 * Inverts 2D affine transforms and finds the upright box around a transformed rectangle.
 */
#include "platform/base/AffineTransform.h"

#include <algorithm>

namespace platform {

AffineTransform AffineTransform::inverse() const
{
    float determinant = a * d - b * c;
    // A scale of 0 on either axis leads here: such a transform has no inverse, and the identity is
    // returned in place of a division by 0.
    if (determinant == 0.0f) {
        return IDENTITY;
    }
    float inv = 1.0f / determinant;
    // The translation is carried through the inverted axes: scale 2 with tx 10 gives scale 0.5
    // with tx -5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const
{
    // All four corners count, as a rotation or a negative scale can make any of them the
    // outermost.
    Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace platform
