/*
 * Fills a glyph atlas until it needs more than one page, then checks that a repeated request
 * returns the same place, that the page holds the pixels of a fresh rasterisation, and that no two
 * glyphs touch.
 */
#include "platform/text/GlyphAtlas.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextShaper.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(GlyphAtlasTest, PacksGlyphsWithoutOverlapAcrossPagesAndKeepsTheirPixels)
{
    const FontChain* chain = FontLibrary::getInstance().getSystemFontChain("");
    ASSERT_NE(chain, nullptr);
    FontFace* face = chain->getPrimaryFace();
    GlyphAtlas atlas(96);
    std::vector<std::pair<std::uint32_t, float>> keys;
    for (const ShapedRun& run : TextShaper::shape(decodeUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), *chain, 30.0f).runs) {
        // The atlas is asked by glyph index, which shaping supplies. Each index is requested at
        // two sizes, and each size needs a place of its own.
        for (const ShapedGlyph& glyph : run.glyphs) {
            keys.emplace_back(glyph.glyphIndex, 30.0f);
            keys.emplace_back(glyph.glyphIndex, 17.0f);
        }
    }
    std::vector<AtlasGlyph> placed;
    for (const auto& [glyphIndex, size] : keys) {
        placed.push_back(atlas.getGlyph(face, glyphIndex, size));
    }
    EXPECT_GT(atlas.getPages().size(), 1u);

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const AtlasGlyph& a = placed[i];
        // Asking again gives the same place.
        const AtlasGlyph& again = atlas.getGlyph(face, keys[i].first, keys[i].second);
        EXPECT_EQ(again.page, a.page);
        EXPECT_EQ(again.x, a.x);
        EXPECT_EQ(again.y, a.y);
        // The page holds the rasterised pixels.
        const GlyphImage image = face->rasterize(keys[i].first, keys[i].second);
        ASSERT_EQ(image.width, a.width);
        ASSERT_EQ(image.height, a.height);
        const AtlasPage& page = atlas.getPages()[a.page];
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                // Both buffers are stored row by row, each with its own width as the stride; image
                // pixel (x, y) lies at (a.x + x, a.y + y) on the page.
                ASSERT_EQ(page.coverage[static_cast<std::size_t>((a.y + y) * page.width + a.x + x)],
                          image.coverage[static_cast<std::size_t>(y * image.width + x)]);
            }
        }
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const AtlasGlyph& b = placed[j];
            // The strict comparisons demand a free pixel between neighbours: if a starts at x 0
            // and is 10 wide, b at x 10 fails and b at x 11 passes.
            const bool apart = a.page != b.page || a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y ||
                b.y + b.height < a.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
}

} // namespace
} // namespace platform
