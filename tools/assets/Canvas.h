#pragma once

#include "tools/assets/ColorImage.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Shape.h"

#include <cstdint>
#include <vector>

namespace platform {
struct TextImage;
}

namespace assets {

// A picture being drawn, premultiplied float RGBA, top row first. Pixel (x, y)
// covers [x, x + 1) x [y, y + 1) with y growing downwards.
class Canvas {
public:
    Canvas(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }

    // Fills the shape with the paint; `softness` > 0 fades the edge over that many
    // pixels on each side (shadows, glows), else the edge is anti-aliased.
    void fill(const Shape& shape, const Paint& paint, float softness = 0.0f);
    // A band of the given width just inside the shape's outline.
    void strokeInside(const Shape& shape, const Paint& paint, float width);
    // Coverage of a rendered text, placed with its top-left corner at (x, y).
    void drawCoverage(const platform::TextImage& coverage, int x, int y, const Paint& paint);

    // The picture scaled to fit the box, keeping its proportions, centred in it.
    void drawImage(const ColorImage& image, const Bounds& box);

    // Straight-alpha RGBA8888, top row first.
    std::vector<std::uint8_t> toRgba8() const;

private:
    void blend(int x, int y, const Color& color, float coverage);

    int _width;
    int _height;
    std::vector<Color> _pixels; // premultiplied
};

} // namespace assets
