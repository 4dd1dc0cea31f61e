/*
 * Checks line breaking, glyph order, alignment and size of laid-out text by looking at glyph
 * positions, without drawing. The fixture fetches the font chain before each test, and layOut
 * sends text through the layout at one font size. The static helpers turn a layout into glyphs per
 * line or glyph indices from left to right, while shapedGlyphs asks the shaper directly and so
 * supplies expected values that do not depend on the layout.
 */
#include "platform/text/TextLayout.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextShaper.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kSize = 28.0f;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chain = FontLibrary::getInstance().getSystemFontChain("");
        ASSERT_NE(chain, nullptr);
    }

    TextLayout layOut(const std::string& text, TextLayoutOptions options = {}) const
    {
        // Replaces whatever size the caller's options hold, so that widths and glyphs from
        // different helpers can be compared.
        options.fontSize = kSize;
        return TextLayout::create(text, *chain, options);
    }

    // Measures with default options, giving the natural width of the text, which tests then turn
    // into limits and positions.
    float widthOf(const std::string& text) const { return layOut(text).size.width; }

    // Glyphs per line, from the baselines (every test text here has one glyph per character,
    // so a space inside a line counts).
    static std::vector<int> glyphsPerLine(const TextLayout& layout)
    {
        std::vector<int> counts(layout.lineCount, 0);
        for (const PositionedGlyph& glyph : layout.glyphs) {
            const auto line =
                static_cast<std::size_t>(std::floor((layout.size.height - glyph.pen.y) / layout.lineHeight));
            // A failed EXPECT does not leave the function, so the range check that follows is
            // still needed before indexing.
            EXPECT_LT(line, counts.size());
            if (line < counts.size()) {
                ++counts[line];
            }
        }
        return counts;
    }

    // Glyph indices from left to right.
    static std::vector<std::uint32_t> visualGlyphs(const TextLayout& layout)
    {
        std::vector<PositionedGlyph> glyphs = layout.glyphs;
        // Glyphs with equal x keep their layout order, which makes the result repeatable. Because
        // y is ignored, this suits single-line layouts only.
        std::stable_sort(glyphs.begin(), glyphs.end(),
                         [](const PositionedGlyph& a, const PositionedGlyph& b) { return a.pen.x < b.pen.x; });
        std::vector<std::uint32_t> indices;
        for (const PositionedGlyph& glyph : glyphs) {
            indices.push_back(glyph.glyphIndex);
        }
        return indices;
    }

    // Appends the runs in the order the shaper returns them, so callers pass text of a single
    // direction, where that order is also the visual one.
    std::vector<std::uint32_t> shapedGlyphs(const char* text) const
    {
        std::vector<std::uint32_t> indices;
        for (const ShapedRun& run : TextShaper::shape(decodeUtf8(text), *chain, kSize).runs) {
            for (const ShapedGlyph& glyph : run.glyphs) {
                indices.push_back(glyph.glyphIndex);
            }
        }
        return indices;
    }

    // Borrowed from the font library and fetched again in each SetUp; the fixture does not free
    // it.
    const FontChain* chain = nullptr;
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesBetweenCharactersOfCjkAndThaiAndWhereItMust)
{
    struct Case {
        const char* name;
        std::string text;
        std::string fits; // the widest text that must fit on one line
        std::vector<int> expected;
    };
    // Expected counts leave out spaces at a wrap: "aaa bbb ccc" gives 7 and 3, not 11 in total.
    // The zero-width space does count, so five letters plus it make 6. In the full stop case three
    // characters fit, but the stop may not start a line and takes the character before it along,
    // which gives 2, 3 and 1.
    const Case cases[] = {
        {"at the last space that fits", "aaa bbb ccc", "aaa bbb", {7, 3}},
        {"spaces hang past the edge", "aaa      aaa", "aaa", {3, 3}},
        {"a word longer than the line", "aaaaaaaa", "aaaa", {4, 4}},
        {"after a zero-width space", "aaaaa\u200Baaa", "aaaaaa", {6, 3}},
        {"japanese between characters", "日本語の文章です", "日本語の", {4, 4}},
        {"no line starts with a full stop", "あいう。えお", "あいう", {2, 3, 1}},
        {"hangul between syllables", "한국어 한국어", "한국어 한", {5, 2}},
        {"thai between syllables", "ไทยไทย", "ไทย", {3, 3}},
        {"arabic words", "العربية العربية", "العربية", {7, 7}},
        {"no wrap without a width", "aaa bbb ccc", "", {11}},
        {"forced breaks and an empty line", "ab\n\ncd", "", {2, 0, 2}},
        {"a carriage return before the break", "ab\r\ncd", "", {2, 2}},
    };
    for (const Case& c : cases) {
        TextLayoutOptions options;
        // Half a unit of slack keeps rounding from pushing the text that must fit over the limit.
        // An empty text gives 0, which means no wrapping.
        options.maxLineWidth = c.fits.empty() ? 0.0f : widthOf(c.fits) + 0.5f;
        const TextLayout layout = layOut(c.text, options);
        EXPECT_EQ(glyphsPerLine(layout), c.expected) << c.name;
        if (options.maxLineWidth > 0.0f) {
            // Spaces hanging past the edge must not count in the width either, or the case with a
            // long gap would exceed the limit.
            EXPECT_LE(layout.size.width, options.maxLineWidth) << c.name;
        }
    }
}

TEST_F(TextLayoutTest, ControlCharactersNeverShowAsMissingGlyphs)
{
    const TextLayout layout = layOut("a\tb\x01\x7f");
    // The tab takes the glyph of a space, while the other two control characters leave no glyph at
    // all.
    EXPECT_EQ(visualGlyphs(layout), shapedGlyphs("a b"));
}

TEST_F(TextLayoutTest, OrdersRightToLeftRunsVisually)
{
    const std::vector<std::uint32_t> arabic = shapedGlyphs("العربية");
    const std::vector<std::uint32_t> abc = shapedGlyphs("abc");
    const std::vector<std::uint32_t> space = shapedGlyphs(" ");

    // Left-to-right paragraph: the Arabic word sits between the Latin ones, drawn right to left.
    std::vector<std::uint32_t> expected = abc;
    expected.insert(expected.end(), space.begin(), space.end());
    // The shaper already returns the word in visual order, so it goes in without being reversed.
    expected.insert(expected.end(), arabic.begin(), arabic.end());
    expected.insert(expected.end(), space.begin(), space.end());
    expected.insert(expected.end(), abc.begin(), abc.end());
    // Spaces may come from either face, so compare the letters only.
    auto letters = [&](std::vector<std::uint32_t> glyphs) {
        glyphs.erase(std::remove(glyphs.begin(), glyphs.end(), space.front()), glyphs.end());
        return glyphs;
    };
    EXPECT_EQ(letters(visualGlyphs(layOut("abc العربية abc"))), letters(expected));

    // Right-to-left paragraph: the Latin word that ends it is drawn at the left.
    expected = abc;
    // No space is inserted between the words because letters strips spaces from both sides of the
    // comparison.
    expected.insert(expected.end(), arabic.begin(), arabic.end());
    EXPECT_EQ(letters(visualGlyphs(layOut("العربية abc"))), letters(expected));
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheBox)
{
    const float width = widthOf("ab");
    const float lineHeight = layOut("ab").lineHeight;
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float left; // of the line
        float lineTop; // from the box's bottom
    };
    // lineTop is measured upwards in a box 100 high. Centred, a line of height 40 has its top at
    // (100 + 40) / 2 = 70, which leaves 30 above and 30 below.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0.0f, 100.0f},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, (300.0f - width) / 2.0f, (100.0f + lineHeight) / 2.0f},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 300.0f - width, lineHeight},
    };
    const float firstBaseline = layOut("ab").glyphs.front().pen.y; // box height = line height
    for (const Case& c : cases) {
        TextLayoutOptions options;
        options.dimensions = Size(300.0f, 100.0f);
        options.hAlignment = c.h;
        options.vAlignment = c.v;
        const TextLayout layout = layOut("ab", options);
        EXPECT_EQ(layout.size, Size(300.0f, 100.0f));
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs.front().pen.x, c.left, 0.01f);
        // The line's bottom is lineTop - lineHeight, and the baseline lies as far above it as in
        // the layout without a box.
        EXPECT_NEAR(layout.glyphs.front().pen.y, c.lineTop - lineHeight + firstBaseline, 0.01f);
    }
}

TEST_F(TextLayoutTest, SizeFollowsTheTextOrTheDimensions)
{
    const TextLayout single = layOut("Tap to start");
    EXPECT_GT(single.size.width, 0.0f);
    EXPECT_EQ(single.size.height, single.lineHeight);
    EXPECT_EQ(single.lineCount, 1u);

    // Empty text takes up no line, so its height is zero and not one line height.
    EXPECT_EQ(layOut("").size, Size::ZERO);

    TextLayoutOptions fixedWidth;
    // One unit less than the text needs forces a second line. A height of 0 leaves the height to
    // follow the lines.
    fixedWidth.dimensions = Size(single.size.width - 1.0f, 0.0f);
    const TextLayout wrapped = layOut("Tap to start", fixedWidth);
    EXPECT_EQ(wrapped.size.width, fixedWidth.dimensions.width);
    EXPECT_EQ(wrapped.size.height, 2.0f * wrapped.lineHeight);

    TextLayoutOptions centred;
    centred.dimensions = Size(400.0f, 0.0f);
    centred.hAlignment = TextHAlignment::CENTER;
    const TextLayout twoLines = layOut("a\nabc", centred);
    // The line break produces no glyph, so there are 1 + 3: index 0 is the first line's only
    // letter and index 1 starts the second line. The shorter line has to start further right.
    ASSERT_EQ(twoLines.glyphs.size(), 4u);
    // Each line is centred on its own.
    EXPECT_GT(twoLines.glyphs[0].pen.x, twoLines.glyphs[1].pen.x);
}

} // namespace
} // namespace platform
