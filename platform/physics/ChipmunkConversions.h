/*
 * Converts between the platform's float vectors and Chipmunk's, narrowing on the way back, and
 * turns NaN or infinite components into zero one by one.
 */
#pragma once

#include "platform/base/Vec2.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

namespace platform {

inline cpVect toCP(const Vec2& v)
{
    return cpv(v.x, v.y);
}
inline Vec2 fromCP(const cpVect& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
inline float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}
inline Vec2 finiteOrZero(const Vec2& v)
{
    return {finiteOrZero(v.x), finiteOrZero(v.y)};
}

} // namespace platform
