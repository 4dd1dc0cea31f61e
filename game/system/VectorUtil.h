#pragma once

#include "platform/base/Vec2.h"

// Plain 2D vector operations of the drawn-line geometry.
class VectorUtil {
public:
    VectorUtil() = delete;

    // The unit vector along v; a vector of (near) zero length comes back unchanged.
    static platform::Vec2 normalize(platform::Vec2 v);
    static float dot(const platform::Vec2& a, const platform::Vec2& b) { return a.x * b.x + a.y * b.y; }
    static float cross(const platform::Vec2& a, const platform::Vec2& b) { return a.x * b.y - a.y * b.x; }
};
