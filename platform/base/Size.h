/*
 * A width and height pair with component-wise arithmetic and exact float comparison, convertible
 * to and from Vec2.
 */
#pragma once

#include "platform/base/Vec2.h"

namespace platform {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Being explicit, it keeps a point from silently passing as a size in a call.
    explicit constexpr Size(const Vec2& v) : width(v.x), height(v.y) {}

    static const Size ZERO;

    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Vec2 toVec2() const { return {width, height}; }
};

// Defined outside the struct because a constexpr object needs a complete type, which Size is not
// inside its own body.
inline constexpr Size Size::ZERO {0.0f, 0.0f};

} // namespace platform
