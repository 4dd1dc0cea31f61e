/*
 * Draws a finished layout into a single coverage image on the CPU, without the glyph atlas. Each
 * glyph is rasterised afresh, turned from the layout's upward y to the image's downward rows and
 * merged pixel by pixel.
 */
#include "platform/text/TextImage.h"

#include <algorithm>
#include <cmath>

namespace platform {

// One layout unit is one pixel here, so the font size should be the one the layout was made with,
// or glyphs will not match their advances.
TextImage TextImage::render(const TextLayout& layout, float fontSize)
{
    TextImage result;
    result.width = static_cast<int>(std::ceil(layout.size.width));
    result.height = static_cast<int>(std::ceil(layout.size.height));
    result.coverage.assign(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height), 0);
    for (const PositionedGlyph& positioned : layout.glyphs) {
        const GlyphImage glyph = positioned.face->rasterize(positioned.glyphIndex, fontSize);
        const int originX = static_cast<int>(std::lround(positioned.pen.x)) + glyph.left;
        // In an image 30 high, a baseline at 8 and a glyph top of 12 put the first row at 30 - 8 -
        // 12 = 10.
        const int originY = result.height - static_cast<int>(std::lround(positioned.pen.y)) - glyph.top;
        for (int row = 0; row < glyph.height; ++row) {
            const int y = originY + row;
            if (y < 0 || y >= result.height) {
                continue;
            }
            for (int column = 0; column < glyph.width; ++column) {
                const int x = originX + column;
                if (x < 0 || x >= result.width) {
                    continue;
                }
                std::uint8_t& target = result.coverage[static_cast<std::size_t>(y * result.width + x)];
                const std::uint8_t source = glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)];
                // Overlapping glyphs (marks, joined letters) keep the stronger coverage.
                target = std::max(target, source);
            }
        }
    }
    return result;
}

} // namespace platform
