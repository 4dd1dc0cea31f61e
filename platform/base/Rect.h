/*
 * An axis-aligned rectangle stored as an origin and a size, with the far edges computed on demand.
 * The queries take the origin as the minimum corner, so width and height are expected to be
 * non-negative; nothing here normalises them.
 */
#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <algorithm>

namespace platform {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    static const Rect ZERO;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges are inside.
    constexpr bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that merely touch count as intersecting: x ranges 0 to 10 and 10 to 15 pass,
    // since 10 < 10 is false.
    constexpr bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // An empty rectangle still contributes its origin. For (0, 0, 2, 2) and (5, 1, 1, 4) the far
    // corner is (6, 5), which gives (0, 0, 6, 5).
    Rect unionWithRect(const Rect& r) const
    {
        float minX = std::min(getMinX(), r.getMinX());
        float minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX());
        float maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    // Exact float comparison, with no tolerance.
    constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator==(const Rect& r) const { return equals(r); }
    constexpr bool operator!=(const Rect& r) const { return !equals(r); }
};

inline constexpr Rect Rect::ZERO {0.0f, 0.0f, 0.0f, 0.0f};

} // namespace platform
