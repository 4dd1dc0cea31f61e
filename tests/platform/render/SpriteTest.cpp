/*
 * Writes small pictures and sprite sheets to the output folder, loads them as sprites or frames,
 * and checks the pixels, sizes and cache entries that result. The drawing tests share one path: a
 * root node of frame size, children placed in frame pixels, one rendered frame, then single pixels
 * compared with colours worked out by hand. The sheet tests follow a plist through loading,
 * deferring, reading in bands and removal, and watch the frame cache and the texture cache
 * together. Those caches and the list of missing frames are shared by the whole process, so a test
 * that provokes a report clears it, and sheets are removed again under the plist path they were
 * loaded by.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/GL.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/MissingResources.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

namespace {

// What a pixel that no node covers must read. The half-transparent expectations count on it too:
// they blend against an opaque black frame.
const Color4B BLACK(0, 0, 0, 255);

// A 4 x 2 picture: left half red, right half green, with a top row of half-
// transparent blue over the red half (straight alpha in the file).
std::string writeQuadrantPicture(const std::string& name)
{
    // Rows run from the top of the picture down, four RGBA bytes to a texel, so the blue texels
    // with alpha 128 are the first two of the first row.
    const std::uint8_t pixels[4 * 2 * 4] = {
        0,   0, 255, 128, 0,   0, 255, 128, 0, 255, 0, 255, 0, 255, 0, 255,
        255, 0, 0,   255, 255, 0, 0,   255, 0, 255, 0, 255, 0, 255, 0, 255,
    };
    Image image;
    // The last argument says that the alpha is straight, so blue stays (0, 0, 255, 128) here and
    // only becomes (0, 0, 128, 128) once it is premultiplied for drawing.
    image.initWithRawData(pixels, 4, 2, false);
    std::string path = rendertest::outputFolder() + name;
    image.saveToFile(path);
    return path;
}

// A sheet with two 8 x 8 frames side by side: "red.png" and "white.png".
std::string writeSheet()
{
    // Everything starts as opaque white. The loop then clears green and blue in columns 0..7,
    // which makes the left frame red and leaves columns 8..15 white.
    std::vector<std::uint8_t> pixels(16 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &pixels[(y * 16 + x) * 4];
            p[1] = 0;
            p[2] = 0;
        }
    }
    Image image;
    image.initWithRawData(pixels.data(), 16, 8, false);
    std::string folder = rendertest::outputFolder() + "sheet/";
    // The folder has to exist before the picture and the plist are written, and -p lets the call
    // succeed when an earlier test has already made it.
    std::string command = "mkdir -p " + folder;
    EXPECT_EQ(std::system(command.c_str()), 0);
    image.saveToFile(folder + "test_sheet.png");
    std::ofstream plist(folder + "test_sheet.plist");
    // broken.png has a rect with an origin but no size, to show that one bad entry is left out
    // while the rest of the sheet loads. The texture is named without a folder, so it is looked
    // for beside the plist. The stream is closed when the function returns, before the caller can
    // read the file.
    plist << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>red.png</key><dict>
    <key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
  <key>white.png</key><dict>
    <key>frame</key><string>{{8,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
  <key>broken.png</key><dict><key>frame</key><string>{{8,0}}</string></dict>
</dict>
<key>metadata</key><dict><key>textureFileName</key><string>test_sheet.png</string></dict>
</dict></plist>)";
    return folder + "test_sheet.plist";
}

// A 64 x 2100 sheet, three bands of rows tall, of two frames, "<name>_top.png" and
// "<name>_bottom.png", in colours and straight alphas that change with every texel.
std::string writeTallSheet(const std::string& name)
{
    constexpr int WIDTH = 64;
    constexpr int HEIGHT = 2100;
    std::vector<std::uint8_t> pixels(WIDTH * HEIGHT * 4);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            std::uint8_t* p = &pixels[(y * WIDTH + x) * 4];
            // Red steps by 4 and reaches 252 at x = 63. Green and alpha keep only the low byte:
            // the texel at x = 10, y = 300 gets green 44 and alpha 54.
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 200;
            p[3] = static_cast<std::uint8_t>(x + y);
        }
    }
    // The two frames split the rows evenly, 0..1049 and 1050..2099, so reading the bottom one
    // depends on rows that come late in the file.
    return rendertest::writeSheet("sheet", name, pixels, WIDTH, HEIGHT,
                                  {{name + "_top.png", 0, 0, 64, 1050}, {name + "_bottom.png", 0, 1050, 64, 1050}});
}

// The texels of a texture as GL keeps them.
std::vector<std::uint8_t> texelsOf(const Texture2D* texture)
{
    // glReadPixels reads from the bound framebuffer and not from a texture, so the texture is
    // attached to a temporary one. The previous binding is kept and put back, because later
    // drawing would otherwise go to the wrong target.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(texture->getPixelsWide()) *
                                     static_cast<std::size_t>(texture->getPixelsHigh()) * 4);
    // Four bytes a texel make every row a multiple of four bytes, so GL's default pack alignment
    // adds no padding and the vector's size is exact.
    glReadPixels(0, 0, texture->getPixelsWide(), texture->getPixelsHigh(), GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

// The root is as large as the frame, which lets the tests use a child's position directly as the
// pixel coordinate to look at.
Node* makeRoot()
{
    Node* root = Node::create();
    root->setContentSize(Size(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
    return root;
}

} // namespace

// Draws one picture five times, changing one property each time: plain, flipped in x, flipped in
// y, tinted and half opaque. Each sprite is sampled in the middle of a quadrant, so a wrong flip
// shows up as the colour of another quadrant.
TEST(Sprite, DrawsTintOpacityFlipAndPremultipliedTexture)
{
    std::string path = writeQuadrantPicture("quadrants.png");
    Node* root = makeRoot();
    struct Placed {
        float x;
        bool flipX;
        bool flipY;
        Color3B tint;
        std::uint8_t opacity;
    };
    const Placed placed[] = {
        {40, false, false, Color3B::WHITE, 255},  {100, true, false, Color3B::WHITE, 255},
        {160, false, true, Color3B::WHITE, 255},  {220, false, false, Color3B(62, 191, 240), 255},
        {280, false, false, Color3B::WHITE, 128},
    };
    for (const Placed& p : placed) {
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite, nullptr);
        // Nearest sampling keeps each texel a flat 10 x 10 square at this scale. Smoothed, the
        // colours would run into each other around the borders between quadrants.
        sprite->getTexture()->setAliasTexParameters();
        sprite->setScale(10.0f);
        sprite->setPosition(p.x, 120);
        sprite->setFlippedX(p.flipX);
        sprite->setFlippedY(p.flipY);
        sprite->setColor(p.tint);
        sprite->setOpacity(p.opacity);
        root->addChild(sprite);
    }
    Image* frame = rendertest::renderFrame("sprites", root);
    // The sprite covers x-20..x+20, y 110..130; the file's top row is the upper half.
    auto lowerLeft = [&](float x) { return pixel(frame, int(x) - 10, 115); };
    // The offset of 10 is half of the 20 pixels on each side of the centre, and y 115 and 125 lie
    // midway through the lower and upper rows of texels.
    auto lowerRight = [&](float x) { return pixel(frame, int(x) + 10, 115); };
    auto upperLeft = [&](float x) { return pixel(frame, int(x) - 10, 125); };
    EXPECT_TRUE(near(lowerLeft(40), Color4B(255, 0, 0, 255))) << describe(lowerLeft(40));
    EXPECT_TRUE(near(lowerRight(40), Color4B(0, 255, 0, 255)));
    // Half-transparent blue over black, premultiplied: (0, 0, 128).
    EXPECT_TRUE(near(upperLeft(40), Color4B(0, 0, 128, 255))) << describe(upperLeft(40));
    EXPECT_TRUE(near(lowerLeft(100), Color4B(0, 255, 0, 255))) << "flipped x";
    EXPECT_TRUE(near(lowerLeft(160), Color4B(0, 0, 128, 255))) << "flipped y " << describe(lowerLeft(160));
    // The tint multiplies each channel: green (0, 255, 0) by (62, 191, 240) leaves 255 * 191 / 255
    // = 191 in green and nothing in red and blue.
    EXPECT_TRUE(near(lowerRight(220), Color4B(0, 191, 0, 255))) << describe(lowerRight(220));
    // Opacity 128 scales red to 128 over black. The frame's alpha still ends at 255, since 128 +
    // 255 * 127 / 255 = 255.
    EXPECT_TRUE(near(lowerLeft(280), Color4B(128, 0, 0, 255))) << describe(lowerLeft(280));
    // Same texture, program and blend: one draw call for all five.
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 1u);
    // One texture for the one file.
    EXPECT_EQ(static_cast<Sprite*>(root->getChildren().at(0))->getTexture(),
              static_cast<Sprite*>(root->getChildren().at(1))->getTexture());
    // Drained last, after the final look at the frame, the root and the sprites, none of which the
    // test releases itself.
    rendertest::drainPool();
}

// Draws the same half-opaque red square over opaque blue with three blend functions. Its
// premultiplied colour is (128, 0, 0, 128), so only the blending can make the results differ.
TEST(Sprite, BlendFunctions)
{
    Node* root = makeRoot();
    LayerColor* background = LayerColor::create(Color4B(0, 0, 255, 255), 320, 240);
    root->addChild(background);
    const BlendFunc blends[] = {BlendFunc::ALPHA_PREMULTIPLIED, BlendFunc::DISABLE, {GL_ONE, GL_ONE}};
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = Sprite::create();
        sprite->setTextureRect(Rect(0, 0, 40, 40));
        sprite->setColor(Color3B(255, 0, 0));
        sprite->setOpacity(128);
        sprite->setBlendFunc(blends[i]);
        sprite->setPosition(40.0f + 80.0f * static_cast<float>(i), 60);
        root->addChild(sprite);
    }
    Image* frame = rendertest::renderFrame("blends", root);
    // Premultiplied blending adds the source to what its alpha leaves of the background: red 128,
    // blue 255 * (255 - 128) / 255 = 127.
    EXPECT_TRUE(near(pixel(frame, 40, 60), Color4B(128, 0, 127, 255))) << describe(pixel(frame, 40, 60));
    // Blending off writes the premultiplied colour as it is.
    EXPECT_TRUE(near(pixel(frame, 120, 60), Color4B(128, 0, 0, 128))) << describe(pixel(frame, 120, 60));
    // Adding both sides in full leaves the background's blue at 255 and puts red 128 on top; alpha
    // 128 + 255 is clamped to 255.
    EXPECT_TRUE(near(pixel(frame, 200, 60), Color4B(128, 0, 255, 255))) << describe(pixel(frame, 200, 60));
    rendertest::drainPool();
}

TEST(Sprite, BlankSpriteTakesItsRectAsContentSize)
{
    Sprite* blank = Sprite::create();
    ASSERT_NE(blank, nullptr);
    // A sprite without a texture has no picture to take a size from, so the rect alone sets it.
    // Odd sides are chosen so that the centred sprite has its edges on half pixels.
    blank->setTextureRect(Rect(0, 0, 31, 21));
    blank->setColor(Color3B(149, 149, 149));
    EXPECT_EQ(blank->getContentSize(), Size(31, 21));
    EXPECT_EQ(blank->getTextureRect().size, Size(31, 21));
    EXPECT_EQ(blank->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);

    Node* root = makeRoot();
    blank->setPosition(50, 50);
    root->addChild(blank);
    Image* frame = rendertest::renderFrame("blank", root);
    EXPECT_TRUE(near(pixel(frame, 50, 50), Color4B(149, 149, 149, 255)));
    // Centred on (50, 50), the sprite spans 34.5..65.5 by 39.5..60.5, so (35, 40) is the first
    // pixel wholly inside its lower left corner. Column 34 is cut by the edge and is left out of
    // the checks.
    EXPECT_TRUE(near(pixel(frame, 35, 40), Color4B(149, 149, 149, 255)));
    EXPECT_TRUE(near(pixel(frame, 33, 50), BLACK)) << "31 wide from x = 34.5";
    rendertest::drainPool();
}

TEST(Sprite, FailsCleanlyOnMissingPicturesAndFrames)
{
    EXPECT_EQ(Sprite::create(rendertest::outputFolder() + "missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("res/no/such.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    // The init path is tried on a plain object too, because the create functions return null on
    // failure and so hide what init itself answers.
    Sprite sprite;
    EXPECT_FALSE(sprite.initWithSpriteFrameName("no_such_frame.png"));
    // Each frame asked for and not loaded is reported.
    EXPECT_EQ(MissingResources::frames(), std::vector<std::string>(2, "no_such_frame.png"));
    // The list outlives the test. Left filled, it would break later tests that expect it to be
    // empty or to hold exactly one name.
    MissingResources::clear();
}

// Follows one sheet from loading through drawing and reloading to removal, keeping two sprites
// alive throughout to show that they do not depend on the cache entry.
TEST(SpriteFrameCache, LoadsAndUnloadsOneSheet)
{
    std::string plist = writeSheet();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist));
    EXPECT_TRUE(cache->hasSpriteFrame("red.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("white.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("broken.png"));
    SpriteFrame* red = cache->getSpriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(red->getOriginalSize(), Size(8, 8));
    // The sheet's texture is the cached texture of the file next to it.
    EXPECT_EQ(red->getTexture(),
              TextureCache::getInstance()->getTextureForKey(rendertest::outputFolder() + "sheet/test_sheet.png"));

    Node* root = makeRoot();
    Sprite* left = Sprite::createWithSpriteFrameName("red.png");
    Sprite* right = Sprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(left, nullptr);
    // Both sprites start as the red frame and this one is switched by name. The two frames lie on
    // one texture, which is why a single draw call is expected below.
    right->setSpriteFrame("white.png");
    left->setPosition(20, 20);
    right->setPosition(40, 20);
    root->addChild(left);
    root->addChild(right);
    Image* frame = rendertest::renderFrame("frames", root);
    EXPECT_TRUE(near(pixel(frame, 20, 20), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(frame, 40, 20), Color4B(255, 255, 255, 255)));
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 1u);

    // Loading the sheet again while it is loaded keeps its one texture in the cache.
    const std::string picture = rendertest::outputFolder() + "sheet/test_sheet.png";
    // Kept as a pointer so that the reload can be told apart from a fresh upload of the same file:
    // equal pixels would not be enough, the cache must still hold this very object.
    Texture2D* shown = left->getTexture();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist));
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(picture), shown);

    // Unloaded, the sheet's texture leaves the cache; the sprites that show it keep it.
    cache->removeSpriteFramesFromFile(plist);
    EXPECT_EQ(cache->getSpriteFrameByName("red.png"), nullptr);
    // Exactly one name is expected, so asking hasSpriteFrame about broken.png above has left no
    // report; only the failed look-up by name has.
    EXPECT_EQ(MissingResources::frames(), std::vector<std::string> {"red.png"});
    MissingResources::clear();
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist));
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(picture), nullptr);
    // Drawn again after the cache has let go of the texture, so red can only come from the
    // reference that the sprite itself holds.
    frame = rendertest::renderFrame("frames-after-unload", root);
    EXPECT_TRUE(near(pixel(frame, 20, 20), Color4B(255, 0, 0, 255)));
    EXPECT_FALSE(cache->addSpriteFramesWithFile(rendertest::outputFolder() + "sheet/missing.plist"));
    rendertest::drainPool();
}

TEST(SpriteFrameCache, LoadsADeferredSheetWhenAFrameOfItIsLookedUpOrOnceItsPictureIsDecoded)
{
    const std::string plist = writeSheet();
    const std::string picture = rendertest::outputFolder() + "sheet/test_sheet.png";
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    // Puts the sheet off and checks that nothing has been loaded yet. It asks for the state of the
    // file and not for a frame, because hasSpriteFrame would itself load the sheet.
    auto deferred = [&] {
        cache->deferSpriteFramesWithFile(plist);
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist));
        EXPECT_EQ(textures->getTextureForKey(picture), nullptr);
    };
    // Checks that the sheet is in and that no frame was reported missing on the way, then removes
    // it, so that the next case starts with nothing loaded.
    auto loaded = [&](const char* how) {
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(plist)) << how;
        EXPECT_NE(textures->getTextureForKey(picture), nullptr) << how;
        EXPECT_TRUE(MissingResources::frames().empty()) << how;
        cache->removeSpriteFramesFromFile(plist);
    };

    deferred();
    ASSERT_NE(cache->getSpriteFrameByName("white.png"), nullptr);
    loaded("by a look-up");

    deferred();
    EXPECT_TRUE(cache->hasSpriteFrame("red.png"));
    loaded("by a question");

    // Taken only once decoded, however long the workers take.
    deferred();
    cache->preloadDeferredSheets();
    // The call answers true while a sheet is still outstanding, so it is polled until it answers
    // false. Yielding between calls gives the decoding workers time to run.
    while (cache->addDecodedDeferredSheets()) {
        std::this_thread::yield();
    }
    loaded("once decoded");

    // Removed before it was needed, it is never loaded.
    deferred();
    // Removing a sheet that is only deferred has to cancel the deferral as well; otherwise the
    // look-up below would load it after all.
    cache->removeSpriteFramesFromFile(plist);
    EXPECT_EQ(cache->getSpriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey(picture), nullptr);
    EXPECT_EQ(MissingResources::frames(), std::vector<std::string> {"red.png"});
    MissingResources::clear();
    rendertest::drainPool();
}

// Loads two files with the same pixels, one band by band and one in a single call, and demands the
// same frame rect, block map and texels from both. It then interrupts a banded read, first with a
// look-up and then with a removal.
TEST(SpriteFrameCache, ReadsADeferredSheetInBandsIntoTheTexelsOfAWholeLoad)
{
    rendertest::context();
    // Different names keep the two sheets apart in both caches, since frames are found by name and
    // textures by path.
    const std::string inBands = writeTallSheet("bands");
    const std::string whole = writeTallSheet("whole");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    const std::string picture = rendertest::outputFolder() + "sheet/bands.png";

    cache->deferSpriteFramesWithFile(inBands);
    // Counting starts at 1 because the call that reads the last band answers false and never
    // enters the loop. Three bands give true, true, false, so the body runs twice and the count
    // ends at 3.
    int bands = 1;
    while (cache->readDeferredSheetBand(inBands)) {
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(inBands));
        EXPECT_EQ(textures->getTextureForKey(picture), nullptr) << "unseen until its last band";
        ++bands;
    }
    EXPECT_EQ(bands, 3);
    ASSERT_TRUE(cache->isSpriteFramesWithFileLoaded(inBands));
    EXPECT_FALSE(cache->readDeferredSheetBand(inBands)) << "no longer deferred";
    ASSERT_TRUE(cache->addSpriteFramesWithFile(whole));
    SpriteFrame* banded = cache->getSpriteFrameByName("bands_bottom.png");
    SpriteFrame* loaded = cache->getSpriteFrameByName("whole_bottom.png");
    ASSERT_NE(banded, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(banded->getRect(), loaded->getRect());
    const Texture2D* bandTexture = banded->getTexture();
    const Texture2D* wholeTexture = loaded->getTexture();
    EXPECT_EQ(bandTexture, textures->getTextureForKey(picture));
    // The file holds straight alpha, so each band has to be premultiplied as it goes in, just as a
    // whole load does it.
    EXPECT_TRUE(bandTexture->hasPremultipliedAlpha());
    EXPECT_EQ(bandTexture->isOpaque(), wholeTexture->isOpaque());
    // The whole picture, its first 4 x 4 block and its last one: the corners come from the first
    // and the last band, where a map filled piecewise would most easily differ.
    for (const TexelBlockMap::Range& range : {TexelBlockMap::Range {0, 0, 64, 2100}, TexelBlockMap::Range {0, 0, 4, 4},
                                              TexelBlockMap::Range {60, 2096, 64, 2100}}) {
        EXPECT_EQ(bandTexture->getTexelBlocks().isClear(range.left, range.top, range.right, range.bottom),
                  wholeTexture->getTexelBlocks().isClear(range.left, range.top, range.right, range.bottom));
        EXPECT_EQ(bandTexture->getTexelBlocks().isOpaque(range.left, range.top, range.right, range.bottom),
                  wholeTexture->getTexelBlocks().isOpaque(range.left, range.top, range.right, range.bottom));
    }
    EXPECT_EQ(texelsOf(bandTexture), texelsOf(wholeTexture));
    cache->removeSpriteFramesFromFile(inBands);
    cache->removeSpriteFramesFromFile(whole);

    // A look-up while bands are left reads the rest at once.
    cache->deferSpriteFramesWithFile(inBands);
    // True means that bands remain, so the look-up that follows really does meet a half-read
    // sheet.
    EXPECT_TRUE(cache->readDeferredSheetBand(inBands));
    ASSERT_NE(cache->getSpriteFrameByName("bands_top.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey(picture), nullptr);
    cache->removeSpriteFramesFromFile(inBands);

    // Removed while it is read, it is never loaded.
    cache->deferSpriteFramesWithFile(inBands);
    EXPECT_TRUE(cache->readDeferredSheetBand(inBands));
    cache->removeSpriteFramesFromFile(inBands);
    // False here means that there is no deferred sheet left to read, not that a last band has just
    // gone in. The two checks below tell these cases apart.
    EXPECT_FALSE(cache->readDeferredSheetBand(inBands));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(inBands));
    EXPECT_EQ(textures->getTextureForKey(picture), nullptr);
    rendertest::drainPool();
}

// Checks sizes and rects only and draws nothing.
TEST(SpriteFrame, WholeTextureFrameAndOversizedRect)
{
    std::string path = writeQuadrantPicture("quadrants-frame.png");
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 4, 2));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    // A rect wider than the texture is kept as it is (the UVs run past 1).
    sprite->setTextureRect(Rect(0, 0, 12, 2));
    // The content size follows the rect that was asked for and is not cut to the texture's 4
    // texels; across the sprite the UVs run to 12 / 4 = 3.
    EXPECT_EQ(sprite->getContentSize(), Size(12, 2));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 12, 2));
    rendertest::drainPool();
}

// Sets a layer placed by its lower left corner beside one placed by its centre, and looks just
// inside and just outside their edges.
TEST(LayerColor, HonoursItsAnchorOnceIgnoreAnchorIsOff)
{
    Node* root = makeRoot();
    LayerColor* plain = LayerColor::create(Color4B(255, 0, 0, 255), 40, 20);
    plain->setPosition(10, 10);
    LayerColor* anchored = LayerColor::create(Color4B(0, 255, 0, 128), 40, 20);
    anchored->setIgnoreAnchorPointForPosition(false);
    anchored->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    anchored->setPosition(200, 100);
    root->addChild(plain);
    root->addChild(anchored);
    Image* frame = rendertest::renderFrame("layers", root);
    // Position (10, 10) is the corner here, so the layer covers 10..50 by 10..30; the samples lie
    // one pixel inside two opposite corners and one pixel past the right edge.
    EXPECT_TRUE(near(pixel(frame, 11, 11), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(frame, 49, 29), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(frame, 51, 29), BLACK));
    // Centred on (200, 100): 180..220 x 90..110, half green over black.
    EXPECT_TRUE(near(pixel(frame, 181, 91), Color4B(0, 128, 0, 255))) << describe(pixel(frame, 181, 91));
    EXPECT_TRUE(near(pixel(frame, 219, 109), Color4B(0, 128, 0, 255)));
    EXPECT_TRUE(near(pixel(frame, 221, 100), BLACK));
    EXPECT_TRUE(near(pixel(frame, 200, 111), BLACK));

    // The anchor offset must be worked out anew from the new size, giving 195..205 by 95..105.
    // With the old offset of (20, 10) the layer would sit at 180..190 by 90..100, and both checks
    // below would fail.
    anchored->changeWidthAndHeight(10, 10);
    frame = rendertest::renderFrame("layers-resized", root);
    EXPECT_TRUE(near(pixel(frame, 182, 92), BLACK));
    EXPECT_TRUE(near(pixel(frame, 200, 100), Color4B(0, 128, 0, 255)));
    rendertest::drainPool();
}

TEST(Sprite, RotatedAtlasFrameShowsUpright)
{
    // The 4 x 2 picture (top row blue, blue, green, green; bottom row red, red,
    // green, green) stored turned 90° clockwise as 2 x 4.
    const std::uint8_t B[4] = {0, 0, 255, 255};
    const std::uint8_t R[4] = {255, 0, 0, 255};
    const std::uint8_t G[4] = {0, 255, 0, 255};
    // Turning clockwise makes the left column, read from the bottom up, the first row: red then
    // blue. The two green columns become the last two rows.
    const std::uint8_t* rows[4][2] = {{R, B}, {R, B}, {G, G}, {G, G}};
    std::vector<std::uint8_t> pixels;
    for (auto& row : rows) {
        for (const std::uint8_t* texel : row) {
            pixels.insert(pixels.end(), texel, texel + 4);
        }
    }
    Image image;
    image.initWithRawData(pixels.data(), 2, 4, false);
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    texture->setAliasTexParameters();
    // Hands the reference taken by new to the pool, so the texture needs no release call here and
    // stays available to both passes of the loop.
    texture->autorelease();

    Node* root = makeRoot();
    const bool flips[2] = {false, true};
    for (bool flipX : flips) {
        // The rect keeps the upright size of 4 x 2 although the frame takes up 2 x 4 texels in the
        // texture; the flag tells the sprite to turn the texture coordinates back.
        Sprite* sprite =
            Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 4, 2), true, Vec2::ZERO, Size(4, 2)));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
        sprite->setScale(10.0f);
        sprite->setFlippedX(flipX);
        sprite->setPosition(flipX ? 200.0f : 100.0f, 120);
        root->addChild(sprite);
    }
    Image* frame = rendertest::renderFrame("rotated-frame", root);
    // At scale 10 the first sprite covers 80..120 by 110..130. Three of its corners hold three
    // different colours, so a turn the wrong way or a mirrored picture cannot pass.
    EXPECT_TRUE(near(pixel(frame, 85, 113), Color4B(255, 0, 0, 255))) << describe(pixel(frame, 85, 113));
    EXPECT_TRUE(near(pixel(frame, 85, 127), Color4B(0, 0, 255, 255))) << describe(pixel(frame, 85, 127));
    EXPECT_TRUE(near(pixel(frame, 115, 113), Color4B(0, 255, 0, 255))) << describe(pixel(frame, 115, 113));
    // The flip has to act on the upright picture: red moves to the lower right and green to the
    // upper left. Flipped along the stored axes, the sprite would swap top and bottom instead.
    EXPECT_TRUE(near(pixel(frame, 215, 113), Color4B(255, 0, 0, 255)))
        << "flipped: " << describe(pixel(frame, 215, 113));
    EXPECT_TRUE(near(pixel(frame, 185, 127), Color4B(0, 255, 0, 255)))
        << "flipped: " << describe(pixel(frame, 185, 127));
    rendertest::drainPool();
}
