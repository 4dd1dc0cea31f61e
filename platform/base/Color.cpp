/*
 * Converts colours between bytes and floats; float to byte goes through one clamping function, and
 * byte to float divides by 255.
 */
#include "platform/base/Color.h"

namespace platform {

std::uint8_t colorByteFromFloat(float component)
{
    float scaled = component * 255.0f;
    // The negated test sends NaN to 0 as well; casting NaN or an out-of-range float to a byte is
    // undefined.
    if (!(scaled > 0.0f)) {
        return 0;
    }
    if (scaled >= 255.0f) {
        return 255;
    }
    // Truncates and does not round: 0.5 scales to 127.5 and gives 127.
    return static_cast<std::uint8_t>(scaled);
}

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}

Color3B::Color3B(const Color4F& c) : r(colorByteFromFloat(c.r)), g(colorByteFromFloat(c.g)), b(colorByteFromFloat(c.b))
{
}

Color4B::Color4B(const Color4F& c)
    : r(colorByteFromFloat(c.r)), g(colorByteFromFloat(c.g)), b(colorByteFromFloat(c.b)), a(colorByteFromFloat(c.a))
{
}

// alpha is stored as passed, neither scaled nor clamped.
Color4F::Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}

Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

} // namespace platform
