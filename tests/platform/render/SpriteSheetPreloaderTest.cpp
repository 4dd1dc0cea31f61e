/*
 * Writes small sprite sheets to disk and checks that loading one ahead of use gives the same
 * frames, texture and pixels as loading it directly. A sheet is queued with preload, and take
 * hands the result over once, after which nothing remains for that path. The frame cache tests
 * share one cache, so they use sheet names of their own and remove the sheets they loaded. One
 * test works on a local preloader instead, and the last reads decoded pixels without going through
 * a cache.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/SpriteSheetPreloader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TexturePixels.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace platform;

namespace {

// An 8 x 4 picture: its left half opaque red, its right half blue at the alphas of
// `rightAlpha` row by row (straight alpha in the file), and one sheet of two frames on it.
std::string writeSheet(const std::string& name, const std::vector<std::uint8_t>& rightAlpha)
{
    // Green is never written, so it stays 0 throughout. The loops read rightAlpha[0] to
    // rightAlpha[3], so callers must pass at least four values.
    std::vector<std::uint8_t> pixels(8 * 4 * 4, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Four bytes per texel, one row after another: x = 5, y = 2 starts at byte (2 * 8 + 5)
            // * 4 = 84.
            std::uint8_t* p = &pixels[(y * 8 + x) * 4];
            p[0] = x < 4 ? 255 : 0;
            p[2] = x < 4 ? 0 : 200;
            p[3] = x < 4 ? 255 : rightAlpha[y];
        }
    }
    // Frame names carry the sheet name, so two sheets can be in the shared frame cache together
    // without their frames clashing.
    return rendertest::writeSheet("preload", name, pixels, 8, 4,
                                  {{name + "_left.png", 0, 0, 4, 4}, {name + "_right.png", 4, 0, 4, 4}});
}

// The frame of a sprite of the whole texture, scaled up, over black.
Image* drawTexture(const std::string& name, Texture2D* texture)
{
    Node* root = Node::create();
    root->setContentSize(Size(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
    Sprite* sprite = Sprite::createWithTexture(texture);
    // Nearest sampling keeps neighbouring texels from blending, so each becomes a flat 8 x 8 block
    // at this scale.
    texture->setAliasTexParameters();
    sprite->setScale(8.0f);
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    return rendertest::renderFrame(name, root);
}

} // namespace

TEST(SpriteSheetPreloader, PreloadedSheetLoadsTheSameFramesAndPixelsAsAPlainLoad)
{
    // One alpha per row, from clear to opaque, so that the rounding in premultiplying and both the
    // clear and the opaque queries come into play.
    const std::vector<std::uint8_t> alphas = {0, 1, 128, 255};
    const std::string preloadedPlist = writeSheet("ahead", alphas);
    const std::string plainPlist = writeSheet("plain", alphas);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Only this sheet is queued; the other takes the ordinary load and serves as the reference.
    frames->preloadSpriteFramesWithFile(preloadedPlist);
    ASSERT_TRUE(frames->addSpriteFramesWithFile(preloadedPlist));
    ASSERT_TRUE(frames->addSpriteFramesWithFile(plainPlist));
    // Taken by the load: nothing is left behind.
    EXPECT_FALSE(SpriteSheetPreloader::getInstance()->take(preloadedPlist).has_value());

    SpriteFrame* preloaded = frames->getSpriteFrameByName("ahead_right.png");
    SpriteFrame* plain = frames->getSpriteFrameByName("plain_right.png");
    ASSERT_NE(preloaded, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(preloaded->getRect(), plain->getRect());
    Texture2D* ahead = preloaded->getTexture();
    Texture2D* loaded = plain->getTexture();
    // The preloaded texture has to be in the texture cache under its picture's path, so that a
    // lookup by that path finds this same object.
    EXPECT_EQ(ahead, TextureCache::getInstance()->getTextureForKey(rendertest::outputFolder() + "preload/ahead.png"));
    EXPECT_TRUE(ahead->hasPremultipliedAlpha());
    EXPECT_EQ(ahead->isOpaque(), loaded->isOpaque());
    // Right and bottom are exclusive: the red half, then row 0 (alpha 0) and row 3 (alpha 255) of
    // the blue half.
    for (const TexelBlockMap::Range& range :
         {TexelBlockMap::Range {0, 0, 4, 4}, TexelBlockMap::Range {4, 0, 8, 1}, TexelBlockMap::Range {4, 3, 8, 4}}) {
        EXPECT_EQ(ahead->getTexelBlocks().isOpaque(range.left, range.top, range.right, range.bottom),
                  loaded->getTexelBlocks().isOpaque(range.left, range.top, range.right, range.bottom));
        EXPECT_EQ(ahead->getTexelBlocks().isClear(range.left, range.top, range.right, range.bottom),
                  loaded->getTexelBlocks().isClear(range.left, range.top, range.right, range.bottom));
    }

    Image* aheadFrame = drawTexture("preloaded_sheet", ahead);
    // The extra reference keeps this picture alive through the second drawing, until the release
    // after the comparison.
    aheadFrame->retain();
    Image* plainFrame = drawTexture("plain_sheet", loaded);
    // std::equal reads as many bytes from the second buffer as the first holds, so differing
    // lengths must stop the test here.
    ASSERT_EQ(aheadFrame->getDataLen(), plainFrame->getDataLen());
    EXPECT_TRUE(
        std::equal(aheadFrame->getData(), aheadFrame->getData() + aheadFrame->getDataLen(), plainFrame->getData()));
    aheadFrame->release();
    frames->removeSpriteFramesFromFile(preloadedPlist);
    frames->removeSpriteFramesFromFile(plainPlist);
    rendertest::drainPool();
}

TEST(SpriteSheetPreloader, TakesEachQueuedSheetOnceWhetherOrNotAWorkerStartedIt)
{
    SpriteSheetPreloader preloader;
    const std::string plist = writeSheet("taken", {255, 255, 255, 255});
    const std::string missing = rendertest::outputFolder() + "preload/missing.plist";
    EXPECT_FALSE(preloader.take(plist).has_value()) << "never queued";

    // Queuing a path twice leaves a single entry: the first take below gets the sheet and the next
    // gets nothing. Nothing here waits for a worker, so take has to deliver however far the
    // reading has come.
    preloader.preload(plist);
    preloader.preload(plist);
    preloader.preload(missing);
    std::optional<SpriteSheetPreloader::Sheet> sheet = preloader.take(plist);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->file.texturePath, rendertest::outputFolder() + "preload/taken.png");
    EXPECT_EQ(sheet->file.frames.size(), 2u);
    EXPECT_EQ(sheet->pixels.width, 8);
    EXPECT_EQ(sheet->pixels.rgba.size(), 8u * 4u * 4u);
    EXPECT_FALSE(preloader.take(plist).has_value()) << "taken once";

    std::optional<SpriteSheetPreloader::Sheet> unreadable = preloader.take(missing);
    // A failed read still yields a value, with an unusable file and empty pixels; an empty
    // optional means that nothing is queued for the path.
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_FALSE(unreadable->file.isUsable());
    EXPECT_TRUE(unreadable->pixels.empty());
    // Queued and never taken: dropped with the preloader.
    preloader.preload(plist);
}

TEST(SpriteSheetPreloader, LoadedSheetIsNotReadAgainAndBrokenSheetsStillFail)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    const std::string plist = writeSheet("kept", {255, 255, 255, 255});
    ASSERT_TRUE(frames->addSpriteFramesWithFile(plist));
    frames->preloadSpriteFramesWithFile(plist);
    // The sheet is already loaded, so the preload request leaves no entry behind for take to find.
    EXPECT_FALSE(SpriteSheetPreloader::getInstance()->take(plist).has_value());
    frames->removeSpriteFramesFromFile(plist);

    // A sheet whose picture is missing fails as a plain load does, and leaves no frame.
    const std::string broken = writeSheet("nopicture", {255, 255, 255, 255});
    // The picture must go before the sheet is queued, otherwise a worker could read it first and
    // the load would succeed.
    std::filesystem::remove(rendertest::outputFolder() + "preload/nopicture.png");
    frames->preloadSpriteFramesWithFile(broken);
    EXPECT_FALSE(frames->addSpriteFramesWithFile(broken));
    EXPECT_FALSE(frames->hasSpriteFrame("nopicture_left.png"));
    rendertest::drainPool();
}

TEST(TexturePixels, PremultipliesStraightAlphaAsTheUploadDoes)
{
    writeSheet("alphas", {0, 1, 128, 255});
    const TexturePixels pixels = TexturePixels::fromFile(rendertest::outputFolder() + "preload/alphas.png");
    // Stops before the indexing below, which would run past the end of an empty buffer if the
    // picture could not be read.
    ASSERT_EQ(pixels.rgba.size(), 8u * 4u * 4u);
    struct Case {
        int row;
        std::uint8_t blue;
        std::uint8_t alpha;
    };
    // Blue 200 at alpha a rounds to (200 a + 127) / 255.
    for (const Case& c : {Case {0, 0, 0}, Case {1, 1, 1}, Case {2, 100, 128}, Case {3, 200, 255}}) {
        // Column 6 lies in the blue half; for row 2 the texel starts at byte (2 * 8 + 6) * 4 = 88.
        // Its blue is (200 * 128 + 127) / 255 = 25727 / 255, cut to 100; at alpha 1 it is 327 /
        // 255, cut to 1.
        const std::uint8_t* texel = &pixels.rgba[(c.row * 8 + 6) * 4];
        EXPECT_EQ(texel[2], c.blue) << "row " << c.row;
        EXPECT_EQ(texel[3], c.alpha) << "row " << c.row;
    }
    EXPECT_TRUE(pixels.texelBlocks.isOpaque(0, 0, 4, 4));
    // Only row 3 of the blue half has alpha 255, and a range counts as opaque only if all its
    // texels are.
    EXPECT_FALSE(pixels.texelBlocks.isOpaque(4, 0, 8, 4));
    EXPECT_TRUE(TexturePixels::fromFile(rendertest::outputFolder() + "preload/none.png").empty());
}
