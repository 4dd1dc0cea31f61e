/*
 * Renders short strings into a 200 x 120 box and counts the pixels brighter than 128, to show that
 * ink lands where the alignment puts it and that text in several scripts draws something.
 * renderInBox lays the text out and rasterises it at the same size, then inkIn counts over a
 * rectangle of the result.
 */
#include "platform/text/TextImage.h"
#include "platform/text/FontLibrary.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float kSize = 40.0f;

TextImage renderInBox(const std::string& text, TextHAlignment h, TextVAlignment v)
{
    const FontChain* chain = FontLibrary::getInstance().getSystemFontChain("");
    TextLayoutOptions options;
    options.fontSize = kSize;
    options.dimensions = Size(200.0f, 120.0f);
    options.hAlignment = h;
    options.vAlignment = v;
    return TextImage::render(TextLayout::create(text, *chain, options), kSize);
}

// Ink inside [x0, x1) x [y0, y1), rows counted from the top.
int inkIn(const TextImage& image, int x0, int y0, int x1, int y1)
{
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ink += image.at(x, y) > 128 ? 1 : 0;
        }
    }
    return ink;
}

TEST(TextImageTest, GlyphsAppearWhereTheAlignmentPutsThem)
{
    const TextImage topLeft = renderInBox("H", TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_EQ(topLeft.width, 200);
    ASSERT_EQ(topLeft.height, 120);
    const int total = inkIn(topLeft, 0, 0, 200, 120);
    EXPECT_GT(total, 100);
    // The corner holds the same count as the whole image, so no ink lies outside it.
    EXPECT_EQ(inkIn(topLeft, 0, 0, 40, 60), total);

    const TextImage bottomRight = renderInBox("H", TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    // Equality with the first total also needs the glyph to rasterise alike at both positions.
    EXPECT_EQ(inkIn(bottomRight, 160, 60, 200, 120), total);

    // The bar of the H: ink between the stems, none above the bar inside them.
    const TextImage centred = renderInBox("H", TextHAlignment::CENTER, TextVAlignment::CENTER);
    // Column 100 is the middle of the box, where a centred H has only its bar, so this counts the
    // bar's thickness in pixels.
    int rowsWithMiddleInk = 0;
    for (int y = 0; y < centred.height; ++y) {
        rowsWithMiddleInk += centred.at(100, y) > 128 ? 1 : 0;
    }
    EXPECT_GE(rowsWithMiddleInk, 2);
    EXPECT_LE(rowsWithMiddleInk, 5);
}

TEST(TextImageTest, EveryScriptDrawsInk)
{
    for (const char* text : {"Việt", "Pусский", "日本語", "简体", "繁體", "한국어", "ไทย", "हिन्दी", "العربية"}) {
        const TextImage image = renderInBox(text, TextHAlignment::LEFT, TextVAlignment::TOP);
        EXPECT_GT(inkIn(image, 0, 0, image.width, image.height), 100) << text;
    }
}

} // namespace
} // namespace platform
