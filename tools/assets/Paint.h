#pragma once

#include <string>

namespace assets {

// Straight-alpha colour, components 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct Bounds {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A solid colour, a vertical linear gradient (top to bottom of the shape) or a
// radial gradient (centre to the farthest corner of the shape's bounds).
class Paint {
public:
    enum class Kind { SOLID, LINEAR, RADIAL };

    // "#rrggbb", "#rrggbbaa", "linear(#top,#bottom)", "radial(#inner,#outer)".
    // Returns false and leaves the paint unchanged on anything else.
    static bool parse(const std::string& text, Paint& paint);
    static Paint solid(const Color& color);

    // The colour at (x, y) for a shape with the given bounds.
    Color at(float x, float y, const Bounds& bounds) const;

private:
    Kind _kind = Kind::SOLID;
    Color _from;
    Color _to;
};

bool parseColor(const std::string& text, Color& color);

} // namespace assets
