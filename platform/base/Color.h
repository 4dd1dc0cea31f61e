/*
 * Defines three small colour values: RGB in bytes, RGBA in bytes and RGBA in floats. A
 * default-made colour is white, and opaque where it has an alpha. Going from four components to
 * three drops the alpha without blending it into the others, and going from floats to bytes clamps
 * and truncates. Equality compares component by component with no tolerance.
 */
#pragma once

#include <cstdint>

namespace platform {

// Color3B's constructors take references to both types before they are defined; the bodies that
// read their fields are in the .cpp, where the types are complete.
struct Color4B;
struct Color4F;

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    // The alpha is lost: (10, 20, 30, 0) becomes (10, 20, 30).
    explicit Color3B(const Color4B& c);
    // Components outside 0 to 1 are clamped: 1.5 becomes 255 and -0.2 becomes 0.
    explicit Color3B(const Color4F& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, as a class cannot hold a constexpr object of its own type while it is
    // still incomplete; the values follow after the structs.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    // alpha has no default, unlike in Color4F's constructor from Color3B, so a call has to state
    // the opacity.
    constexpr Color4B(const Color3B& c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    // Each component × 255, truncated.
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    // Values outside 0 to 1 are kept as they are; only the conversion to bytes clamps them.
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Each component / 255.
    explicit Color4F(const Color3B& c, float alpha = 1.0f);
    // Alpha is scaled like the rest: (255, 0, 51, 255) becomes (1, 0, 0.2, 1).
    explicit Color4F(const Color4B& c);

    // Exact float comparison: colours that differ by a rounding error are unequal, and one with a
    // NaN component is unequal even to itself.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

// Float component to byte: × 255 truncated and clamped to 0..255.
std::uint8_t colorByteFromFloat(float component);

// inline lets each source file that includes this header share one definition, and constexpr fixes
// the values at compile time, so they can be used in other static initialisers.
inline constexpr Color3B Color3B::WHITE {255, 255, 255};
inline constexpr Color3B Color3B::BLACK {0, 0, 0};
inline constexpr Color3B Color3B::RED {255, 0, 0};
inline constexpr Color3B Color3B::GREEN {0, 255, 0};
inline constexpr Color3B Color3B::BLUE {0, 0, 255};
inline constexpr Color3B Color3B::YELLOW {255, 255, 0};
// Lighter than the middle of the range: 166 / 255 is about 0.65.
inline constexpr Color3B Color3B::GRAY {166, 166, 166};
inline constexpr Color4B Color4B::WHITE {255, 255, 255, 255};
// Opaque, so it differs from a Color4B of four zeros, which is fully transparent.
inline constexpr Color4B Color4B::BLACK {0, 0, 0, 255};
inline constexpr Color4F Color4F::WHITE {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK {0.0f, 0.0f, 0.0f, 1.0f};

} // namespace platform
