/*
 * Rasterizes shapes, text coverage and images into a float pixel buffer and converts the result to
 * bytes. Shapes are drawn from their signed distance, negative inside the outline: each pixel
 * centre is measured, the distance becomes a coverage, and blend() lays the paint over what is
 * already there. Text skips the distance step because it brings its own coverage, and images are
 * averaged down and composited directly. Each drawing call clips its own loops to the canvas, and
 * later calls cover earlier ones.
 */
#include "tools/assets/Canvas.h"

#include "platform/text/TextImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assets {

namespace {

float smoothStep(float edge0, float edge1, float x)
{
    // The two edges must differ, since their difference is the divisor.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Coverage of a pixel whose centre lies `distance` from the outline.
float edgeCoverage(float distance, float softness)
{
    // The fade is centred on the outline: with softness 4, coverage is 1 at distance -4, 0.5 at 0
    // and 0 at 4.
    if (softness > 0.0f) {
        return 1.0f - smoothStep(-softness, softness, distance);
    }
    // Without softness the edge is a ramp one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and
    // 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::uint8_t toByte(float value)
{
    // Clamping comes first because a value outside 0 to 1 would not fit the byte. Rounding sends
    // 0.5 to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
{
}

// Source-over compositing. The incoming colour is straight, so it is multiplied by its alpha here,
// while the target is premultiplied already. White at coverage 0.5 over opaque black gives 0.5 in
// each colour channel and alpha 0.5 + 1 * 0.5 = 1. There is no bounds check, so callers must clip
// x and y first.
void Canvas::blend(int x, int y, const Color& color, float coverage)
{
    const float alpha = color.a * coverage;
    if (alpha <= 0.0f) {
        return;
    }
    Color& target = _pixels[static_cast<std::size_t>(y * _width + x)];
    const float keep = 1.0f - alpha;
    target.r = color.r * alpha + target.r * keep;
    target.g = color.g * alpha + target.g * keep;
    target.b = color.b * alpha + target.b * keep;
    target.a = alpha + target.a * keep;
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness)
{
    const Bounds& bounds = shape.getBounds();
    // Coverage reaches zero at distance `softness`, or at half a pixel for a hard edge, so this
    // margin takes in each pixel the shape can touch. A hard shape from x = 10 to 30 is scanned
    // from column 9 up to, but not including, 31.
    const float reach = softness + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - reach)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(bounds.x + bounds.width + reach)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(bounds.y + bounds.height + reach)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float coverage = edgeCoverage(shape.distance(px, py), softness);
            if (coverage > 0.0f) {
                blend(x, y, paint.at(px, py, bounds), coverage);
            }
        }
    }
}

void Canvas::strokeInside(const Shape& shape, const Paint& paint, float width)
{
    const Bounds& bounds = shape.getBounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1.0f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1.0f)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(bounds.x + bounds.width + 1.0f)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(bounds.y + bounds.height + 1.0f)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float distance = shape.distance(px, py);
            // Inside the outline and no deeper than the width.
            const float band = std::max(distance, -(distance + width));
            const float coverage = edgeCoverage(band, 0.0f);
            if (coverage > 0.0f) {
                blend(x, y, paint.at(px, py, bounds), coverage);
            }
        }
    }
}

void Canvas::drawCoverage(const platform::TextImage& coverage, int x, int y, const Paint& paint)
{
    // The paint is given the whole text rectangle, even when part of it is clipped, so clipping
    // does not shift how the paint is laid out.
    const Bounds bounds {static_cast<float>(x), static_cast<float>(y), static_cast<float>(coverage.width),
                         static_cast<float>(coverage.height)};
    for (int row = 0; row < coverage.height; ++row) {
        const int targetY = y + row;
        if (targetY < 0 || targetY >= _height) {
            continue;
        }
        for (int column = 0; column < coverage.width; ++column) {
            const int targetX = x + column;
            const std::uint8_t value = coverage.at(column, row);
            if (targetX < 0 || targetX >= _width || value == 0) {
                continue;
            }
            blend(targetX, targetY,
                  paint.at(static_cast<float>(targetX) + 0.5f, static_cast<float>(targetY) + 0.5f, bounds),
                  static_cast<float>(value) / 255.0f);
        }
    }
}

void Canvas::drawImage(const ColorImage& image, const Bounds& box)
{
    if (image.width <= 0 || image.height <= 0) {
        return;
    }
    // The smaller ratio makes both sides fit. A 200x100 image in a 100x100 box gets scale 0.5,
    // becomes 100x50 and starts 25 below the box's top. The box needs positive sides, because the
    // scale is a divisor below.
    const float scale =
        std::min(box.width / static_cast<float>(image.width), box.height / static_cast<float>(image.height));
    const float left = box.x + (box.width - static_cast<float>(image.width) * scale) / 2.0f;
    const float top = box.y + (box.height - static_cast<float>(image.height) * scale) / 2.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(left + static_cast<float>(image.width) * scale)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(top + static_cast<float>(image.height) * scale)));
    // Each target pixel takes the mean of the source texels its square covers.
    auto sourceRange = [scale](float from, float origin, int limit) {
        // At scale 0.5 with origin 0, target pixel 3 covers texels 6 and 7; at scale 2 it covers
        // texel 1 alone. The clamps keep at least one texel in the range, so the count used for
        // the mean is never zero.
        const int first = std::clamp(static_cast<int>(std::floor((from - origin) / scale)), 0, limit - 1);
        const int last = std::clamp(static_cast<int>(std::ceil((from + 1.0f - origin) / scale)), first + 1, limit);
        return std::make_pair(first, last);
    };
    for (int y = y0; y < y1; ++y) {
        const auto [rowFirst, rowLast] = sourceRange(static_cast<float>(y), top, image.height);
        for (int x = x0; x < x1; ++x) {
            const auto [columnFirst, columnLast] = sourceRange(static_cast<float>(x), left, image.width);
            Color sum;
            for (int row = rowFirst; row < rowLast; ++row) {
                for (int column = columnFirst; column < columnLast; ++column) {
                    const Color& texel = image.pixels[static_cast<std::size_t>(row * image.width + column)];
                    sum.r += texel.r;
                    sum.g += texel.g;
                    sum.b += texel.b;
                    sum.a += texel.a;
                }
            }
            const float count = static_cast<float>((rowLast - rowFirst) * (columnLast - columnFirst));
            Color& target = _pixels[static_cast<std::size_t>(y * _width + x)];
            const float keep = 1.0f - sum.a / count;
            // The texels are premultiplied, so their mean is added as it is; blend() would
            // multiply by alpha a second time.
            target.r = sum.r / count + target.r * keep;
            target.g = sum.g / count + target.g * keep;
            target.b = sum.b / count + target.b * keep;
            target.a = sum.a / count + target.a * keep;
        }
    }
}

std::vector<std::uint8_t> Canvas::toRgba8() const
{
    std::vector<std::uint8_t> rgba;
    rgba.reserve(_pixels.size() * 4);
    for (const Color& pixel : _pixels) {
        const std::uint8_t alpha = toByte(pixel.a);
        // An alpha that rounds to zero is written as plain zeros, which also keeps the divisions
        // below from dividing by zero.
        if (alpha == 0) {
            rgba.insert(rgba.end(), {0, 0, 0, 0});
            continue;
        }
        // Dividing by alpha undoes the premultiplication: red 0.25 at alpha 0.5 is stored as 128
        // with alpha 128.
        rgba.push_back(toByte(pixel.r / pixel.a));
        rgba.push_back(toByte(pixel.g / pixel.a));
        rgba.push_back(toByte(pixel.b / pixel.a));
        rgba.push_back(alpha);
    }
    return rgba;
}

} // namespace assets
