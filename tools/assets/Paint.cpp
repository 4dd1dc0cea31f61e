/*
 * Turns colour text into paints and works out the colour a paint has at a point. Paint::parse
 * tries a plain colour first, then the two gradient forms, and both gradient ends go through
 * parseColor. Paint::at later turns a point into a fraction from 0 to 1 of the way across the
 * shape's bounds and blends the two stored colours by it.
 */
#include "tools/assets/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assets {

namespace {

Color mix(const Color& a, const Color& b, float t)
{
    // Radial and linear fractions leave 0..1 for points outside the bounds, so the end colours
    // carry on there.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool parseGradient(const std::string& text, const std::string& prefix, Color& from, Color& to)
{
    if (text.size() <= prefix.size() + 1 || text.compare(0, prefix.size(), prefix) != 0 || text.back() != ')') {
        return false;
    }
    // Keeps what lies between the bracket and the final ')'. No spaces are trimmed, so "#ff0000,
    // #0000ff" fails in parseColor on its length.
    const std::string inner = text.substr(prefix.size(), text.size() - prefix.size() - 1);
    const std::size_t comma = inner.find(',');
    return comma != std::string::npos && parseColor(inner.substr(0, comma), from) &&
        parseColor(inner.substr(comma + 1), to);
}

} // namespace

bool parseColor(const std::string& text, Color& color)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return false;
    }
    const unsigned long value = std::strtoul(text.c_str() + 1, nullptr, 16);
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, so both forms unpack alike.
    const unsigned long rgba = text.size() == 7 ? (value << 8) | 0xFF : value;
    color.r = static_cast<float>((rgba >> 24) & 0xFF) / 255.0f;
    color.g = static_cast<float>((rgba >> 16) & 0xFF) / 255.0f;
    color.b = static_cast<float>((rgba >> 8) & 0xFF) / 255.0f;
    color.a = static_cast<float>(rgba & 0xFF) / 255.0f;
    return true;
}

bool Paint::parse(const std::string& text, Paint& paint)
{
    // Parsed into a local because a gradient with a bad second colour has already overwritten its
    // first.
    Paint parsed;
    if (parseColor(text, parsed._from)) {
        parsed._kind = Kind::SOLID;
    } else if (parseGradient(text, "linear(", parsed._from, parsed._to)) {
        parsed._kind = Kind::LINEAR;
    } else if (parseGradient(text, "radial(", parsed._from, parsed._to)) {
        parsed._kind = Kind::RADIAL;
    } else {
        return false;
    }
    paint = parsed;
    return true;
}

Paint Paint::solid(const Color& color)
{
    Paint paint;
    paint._from = color;
    return paint;
}

Color Paint::at(float x, float y, const Bounds& bounds) const
{
    switch (_kind) {
    case Kind::LINEAR:
        return mix(_from, _to, bounds.height > 0.0f ? (y - bounds.y) / bounds.height : 0.0f);
    case Kind::RADIAL: {
        const float dx = x - (bounds.x + bounds.width / 2.0f);
        const float dy = y - (bounds.y + bounds.height / 2.0f);
        // Half the diagonal: bounds of 60 x 80 give 50, so a point 25 from the centre gets an even
        // blend.
        const float reach = std::hypot(bounds.width, bounds.height) / 2.0f;
        return mix(_from, _to, reach > 0.0f ? std::hypot(dx, dy) / reach : 0.0f);
    }
    case Kind::SOLID:
        break;
    }
    return _from;
}

} // namespace assets
