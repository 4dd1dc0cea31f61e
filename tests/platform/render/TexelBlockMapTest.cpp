#include "platform/render/TexelBlockMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using platform::TexelBlockMap;

TEST(TexelBlockMap, AnswersForWholeBlocksOfClearTexelsOnly)
{
    // 10 x 6 alpha texels, clear but for the one at column 9, row 5.
    std::vector<std::uint8_t> alpha(60, 0);
    alpha[59] = 1;
    const TexelBlockMap map(alpha.data(), 10, 6, 1);
    struct Case {
        int left, top, right, bottom;
        bool clear;
    };
    const Case cases[] = {
        {0, 0, 8, 4, true}, // whole clear blocks
        {0, 0, 10, 4, true}, // the right edge's part block
        {0, 0, 10, 6, false}, // reaches the coloured texel
        {8, 4, 9, 6, false}, // its block holds the coloured texel
        {0, 4, 8, 6, true}, // beside that block
        {-5, -5, 3, 3, true}, // clamped to the picture
        {3, 3, 3, 5, false}, // empty
        {12, 0, 20, 4, false}, // wholly outside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.isClear(c.left, c.top, c.right, c.bottom), c.clear)
            << c.left << "," << c.top << " to " << c.right << "," << c.bottom;
    }

    const std::vector<std::uint8_t> colourWithoutAlpha = {9, 0, 0, 0};
    EXPECT_FALSE(TexelBlockMap(colourWithoutAlpha.data(), 1, 1, 4).isClear(0, 0, 1, 1)) << "colour adds light";
    EXPECT_TRUE(TexelBlockMap(colourWithoutAlpha.data(), 1, 1, 4, TexelBlockMap::Alpha::STRAIGHT).isClear(0, 0, 1, 1))
        << "straight colour of alpha zero is premultiplied away";
    EXPECT_FALSE(TexelBlockMap(nullptr, 4, 4, 4).hasClear());
    EXPECT_FALSE(TexelBlockMap(alpha.data(), 4, 4, 3).hasClear()) << "RGB is not mapped";
}

// Bands that split blocks across them give the same map as the whole picture.
TEST(TexelBlockMap, FilledByBandsAnswersAsFilledAtOnce)
{
    // 10 x 11 alpha texels: opaque but for a clear column-0..3 stripe on rows 4..7 and one
    // half-clear texel at column 9, row 10.
    std::vector<std::uint8_t> alpha(110, 255);
    for (int y = 4; y < 8; ++y) {
        std::fill_n(alpha.begin() + y * 10, 4, std::uint8_t(0));
    }
    alpha[109] = 128;
    const TexelBlockMap whole(alpha.data(), 10, 11, 1);
    TexelBlockMap banded(10, 11);
    for (int top = 0; top < 11; top += 3) {
        const int rows = std::min(3, 11 - top);
        banded.addRows(alpha.data() + top * 10, top, rows, 1, TexelBlockMap::Alpha::PREMULTIPLIED);
    }
    banded.finish();
    EXPECT_TRUE(banded.isClear(0, 4, 4, 8));
    EXPECT_FALSE(banded.isClear(0, 3, 4, 8));
    for (int top = 0; top < 11; top += 4) {
        for (int left = 0; left < 10; left += 4) {
            EXPECT_EQ(banded.isClear(left, top, left + 4, top + 4), whole.isClear(left, top, left + 4, top + 4));
            EXPECT_EQ(banded.isOpaque(left, top, left + 4, top + 4), whole.isOpaque(left, top, left + 4, top + 4));
        }
    }
    EXPECT_FALSE(banded.isOpaque(8, 8, 10, 11));
    EXPECT_TRUE(banded.isOpaque(4, 8, 8, 11));
}

// RGBA texels, 6 x 5, so that the right and bottom blocks are part blocks.
TEST(TexelBlockMap, RgbaBlocksAreJudgedByEveryByteOrByAlphaAlone)
{
    constexpr int WIDTH = 6;
    std::vector<std::uint8_t> rgba(WIDTH * 5 * 4, 0);
    const auto set = [&rgba](int x, int y, std::uint8_t r, std::uint8_t a) {
        std::uint8_t* texel = &rgba[static_cast<std::size_t>((y * WIDTH + x) * 4)];
        texel[0] = r;
        texel[3] = a;
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            set(x, y, 200, 255);
        }
    }
    set(5, 2, 7, 0); // colour left under alpha zero
    set(4, 4, 0, 254);
    const struct {
        int left, top;
        TexelBlockMap::Alpha alpha;
        bool clear, opaque;
    } cases[] = {
        {0, 0, TexelBlockMap::Alpha::PREMULTIPLIED, false, true},
        {4, 0, TexelBlockMap::Alpha::PREMULTIPLIED, false, false},
        {4, 0, TexelBlockMap::Alpha::STRAIGHT, true, false},
        {0, 4, TexelBlockMap::Alpha::STRAIGHT, true, false},
        {4, 4, TexelBlockMap::Alpha::STRAIGHT, false, false},
    };
    for (const auto& c : cases) {
        const TexelBlockMap map(rgba.data(), WIDTH, 5, 4, c.alpha);
        EXPECT_EQ(map.isClear(c.left, c.top, c.left + 4, c.top + 4), c.clear) << c.left << "," << c.top;
        EXPECT_EQ(map.isOpaque(c.left, c.top, c.left + 4, c.top + 4), c.opaque) << c.left << "," << c.top;
    }
}
