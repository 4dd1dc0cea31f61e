/*
 * Divides a vector by its length, so (3, 4) of length 5 becomes (0.6, 0.8).
 */
#include "game/system/VectorUtil.h"

#include <cmath>

namespace {
constexpr float NEAR_ZERO_LENGTH = 2e-37f;
}

platform::Vec2 VectorUtil::normalize(platform::Vec2 v)
{
    const float length = std::sqrt(dot(v, v));
    if (length < NEAR_ZERO_LENGTH) {
        return v;
    }
    return v / length;
}
