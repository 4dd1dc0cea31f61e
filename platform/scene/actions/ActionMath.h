#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace platform::action_math {

// Exact at both ends: t = 0 gives `from`, t = 1 gives `to`.
inline float interpolate(float from, float to, float t)
{
    return from * (1.0f - t) + to * t;
}

inline Vec2 interpolate(const Vec2& from, const Vec2& to, float t)
{
    return {interpolate(from.x, to.x, t), interpolate(from.y, to.y, t)};
}

// Clamped to 0..255 (eased progress may overshoot), then truncated.
inline std::uint8_t interpolate(std::uint8_t from, std::uint8_t to, float t)
{
    float value = std::clamp(interpolate(static_cast<float>(from), static_cast<float>(to), t), 0.0f, 255.0f);
    return static_cast<std::uint8_t>(value);
}

inline Color3B interpolate(const Color3B& from, const Color3B& to, float t)
{
    return {interpolate(from.r, to.r, t), interpolate(from.g, to.g, t), interpolate(from.b, to.b, t)};
}

} // namespace platform::action_math
