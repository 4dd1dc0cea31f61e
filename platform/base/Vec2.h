/*
 * Plain 2D vector arithmetic, much of it usable in constant expressions, which Rect and Size build
 * on. Angles are in radians and grow counter-clockwise with y pointing up. Operations return new
 * vectors, apart from the compound assignments and normalize(), which change the object itself.
 * Comparison with == is exact; fuzzyEquals() is the tolerant form.
 */
#pragma once

#include <cmath>

namespace platform {

// A point or vector in design units, single precision.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // These are defined below the struct as inline constexpr, since Vec2 is still incomplete
    // inside its own body.
    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    Vec2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Skips the square root, so compare the result with a squared radius: within 5 units means at
    // most 25.
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise of this vector: (1, 0) with (0, 1) gives 1, and the
    // reverse order gives -1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // The unit vector in this direction; the zero vector stays zero.
    Vec2 getNormalized() const
    {
        float len = length();
        // The test guards the division, as dividing zero components by a zero length would give
        // NaN.
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }
    void normalize() { *this = getNormalized(); }
    // Angle of the vector from the x axis, radians, counter-clockwise.
    float getAngle() const { return std::atan2(y, x); }
    // Signed angle from this vector to the other, radians.
    float getAngle(const Vec2& o) const { return std::atan2(cross(o), dot(o)); }
    // Rotated counter-clockwise by the angle (radians) around the origin.
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const
    {
        float c = std::cos(angle);
        float s = std::sin(angle);
        // The offset from the pivot is what turns. For (2, 1) around (1, 1) by a quarter turn, the
        // offset (1, 0) becomes (0, 1), so the result is about (1, 2).
        Vec2 d = *this - pivot;
        return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    // Complex multiplication: rotates this by the other's angle and scales by its length.
    constexpr Vec2 rotate(const Vec2& o) const { return {x * o.x - y * o.y, x * o.y + y * o.x}; }
    // A quarter turn counter-clockwise, (1, 0) to (0, 1); getRPerp() turns the other way, to (0,
    // -1).
    constexpr Vec2 getPerp() const { return {-y, x}; }
    constexpr Vec2 getRPerp() const { return {y, -x}; }
    constexpr Vec2 getMidpoint(const Vec2& o) const { return {(x + o.x) * 0.5f, (y + o.y) * 0.5f}; }
    // t is not clamped: from (0, 0) to (8, 4), 0.25 gives (2, 1) and 1.5 overshoots to (12, 6).
    constexpr Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    // Gives a unit vector, from which getAngle() recovers the angle within a full turn.
    static Vec2 forAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }
    bool fuzzyEquals(const Vec2& o, float variance) const
    {
        // Each axis is tested on its own, so the accepted region is a square whose corners lie
        // farther away than variance.
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
};

// Allows the scalar on the left, which a member operator cannot offer.
constexpr Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

inline constexpr Vec2 Vec2::ZERO {0.0f, 0.0f};
inline constexpr Vec2 Vec2::ONE {1.0f, 1.0f};
// In the anchor constants x runs from 0 at the left to 1 at the right, and y from 0 at the bottom
// to 1 at the top.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE {0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT {0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT {0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT {1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT {1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT {0.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT {1.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP {0.5f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM {0.5f, 0.0f};

} // namespace platform
