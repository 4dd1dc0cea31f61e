#pragma once

#include "platform/base/Color.h"

#include <cstdint>

namespace platform {

// The engine's vertex: position, premultiplied colour, texture coordinate (20 bytes).
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;

    void setColor(const Color4B& color)
    {
        r = color.r;
        g = color.g;
        b = color.b;
        a = color.a;
    }
};

static_assert(sizeof(Vertex) == 20, "the vertex layout is shared with GL attribute pointers");

// A displayed colour and opacity as a vertex colour, premultiplied unless the
// texture it tints is not.
inline Color4B vertexColor(const Color3B& color, std::uint8_t opacity, bool premultiply = true)
{
    if (!premultiply) {
        return Color4B(color, opacity);
    }
    auto scale = [opacity](std::uint8_t c) { return static_cast<std::uint8_t>((c * opacity + 127) / 255); };
    return Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
}

// A float colour (straight alpha) times an opacity, premultiplied.
inline Color4B vertexColor(const Color4F& color, std::uint8_t opacity)
{
    float alpha = color.a * (static_cast<float>(opacity) / 255.0f);
    auto byte = [](float c) {
        float clamped = c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
        return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
    };
    return Color4B(byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha));
}

} // namespace platform
