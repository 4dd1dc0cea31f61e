/*
 * Checks what a RenderTexture holds after drawing, how its saves reach disk, cache and callback,
 * and when the TextureCache keeps, drops or rereads a texture. Saves are queued and take effect
 * when the renderer next runs, so the tests call renderFrame, often with an empty root, to drive
 * them. drainPool lets go of autoreleased objects, which serves both to clean up and to prove that
 * something else still holds a reference. The cache and the writable folder are shared between
 * tests, so several remove their entries when done.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"
#include "platform/render/ImageFileWriter.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Node.h"
#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <filesystem>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

namespace {

const Color4B BLACK(0, 0, 0, 255);
const Color4B RED(255, 0, 0, 255);

void visitAlone(Node* node)
{
    node->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
}

// Red bottom strip and a half-transparent white top strip, drawn into a 40 x 20
// render texture from a node that sits far away inside its parent.
RenderTexture* stripedTexture()
{
    RenderTexture* target = RenderTexture::create(40, 20);
    Node* parent = Node::create();
    // Far outside the 40 x 20 texture: if the parent's position were applied, both strips would
    // miss it.
    parent->setPosition(500, 500);
    Node* content = Node::create();
    parent->addChild(content);
    content->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 40, 10));
    LayerColor* top = LayerColor::create(Color4B(255, 255, 255, 128), 40, 10);
    top->setPosition(0, 10);
    content->addChild(top);
    // Cleared to fully transparent so the top strip keeps its alpha of 128 in the texture; the
    // first save test reads it back.
    target->beginWithClear(0, 0, 0, 0);
    // Only the node's own transform applies, not its parent's.
    visitAlone(content);
    target->end();
    return target;
}

// Bytes the heap hands out now, mapped blocks included.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts the blocks in use inside malloc's arenas and leaves out those it maps
    // separately, which large pixel buffers may be; hblkhd adds them.
    return info.uordblks + info.hblkhd;
}

// Draws a full-frame picture, then the picture into the render texture, then the picture
// again: the frame's drawing switches target twice while earlier drawing still runs.
class CapturingNode : public Node {
public:
    CapturingNode(RenderTexture* target, Sprite* picture) : _target(target), _picture(picture) {}

    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override
    {
        for (int layer = 0; layer < 8; ++layer) {
            _picture->visit(renderer, parentTransform, parentFlags);
        }
        _target->beginWithClear(0, 0, 0, 0);
        visitAlone(_picture);
        _target->end();
        _picture->visit(renderer, parentTransform, parentFlags);
    }

private:
    // Both pointers are borrowed: the target and the picture have to outlive each visit.
    RenderTexture* _target;
    Sprite* _picture;
};

} // namespace

TEST(RenderTexture, DrawsWithTheNodesOwnTransformAndShowsUpright)
{
    RenderTexture* target = stripedTexture();
    ASSERT_NE(target, nullptr);
    Node* root = Node::create();
    target->setPosition(100, 100);
    root->addChild(target);
    // A sub-rectangle sprite over the bottom-up texture, flipped by its maker.
    Sprite* strip = Sprite::createWithTexture(target->getTexture(), Rect(0, 0, 40, 10));
    strip->setFlippedY(true);
    strip->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    strip->setPosition(200, 100);
    root->addChild(strip);
    Image* frame = rendertest::renderFrame("render-texture", root);
    // The texture stands with its lower left corner at (100, 100), so row 103 falls in the red
    // strip (100 to 110), 115 in the white one (110 to 120) and 121 just above. White at alpha 128
    // over the black frame gives 128.
    EXPECT_TRUE(near(pixel(frame, 110, 103), RED)) << describe(pixel(frame, 110, 103));
    EXPECT_TRUE(near(pixel(frame, 110, 115), Color4B(128, 128, 128, 255))) << describe(pixel(frame, 110, 115));
    EXPECT_TRUE(near(pixel(frame, 110, 121), BLACK));
    // The texture's first rows are the bottom of what was drawn: the red strip.
    EXPECT_TRUE(near(pixel(frame, 210, 105), RED)) << describe(pixel(frame, 210, 105));
    // The sprite shows ten rows from y 100 up, so 111 is already background.
    EXPECT_TRUE(near(pixel(frame, 210, 111), BLACK));
    rendertest::drainPool();
}

TEST(RenderTexture, SavesAfterTheNextRenderThenReloadsThenCallsBack)
{
    std::string name = "render-texture-save.png";
    std::string fullPath = FileUtils::getInstance()->getWritablePath() + name;
    // An older file of the same name is already on screen through the cache.
    const std::uint8_t blue[4] = {0, 0, 255, 255};
    // One pixel wide, so a width of 40 later proves the cached texture was reloaded from the new
    // file.
    Image old;
    old.initWithRawData(blue, 1, 1, false);
    ASSERT_TRUE(old.saveToFile(fullPath));
    Texture2D* shown = TextureCache::getInstance()->addImage(fullPath);
    ASSERT_NE(shown, nullptr);
    shown->retain();

    RenderTexture* target = stripedTexture();
    std::vector<std::string> calls;
    bool textureUpdatedBeforeCallback = false;
    // The callback records the width the cached texture has at that moment, which fixes the order:
    // write, reload, call back. The flag true keeps the alpha channel, checked at the end.
    target->saveToFile(name, Image::Format::PNG, true, [&](RenderTexture* saved, const std::string& path) {
        EXPECT_EQ(saved, target);
        calls.push_back(path);
        textureUpdatedBeforeCallback = shown->getPixelsWide() == 40;
    });
    // Nothing is written until the renderer runs; the render texture stays alive.
    rendertest::drainPool();
    EXPECT_TRUE(calls.empty());
    // The drain dropped the autorelease reference, so the one counted here belongs to the pending
    // save.
    EXPECT_GE(target->getReferenceCount(), 1u);

    Node* root = Node::create();
    rendertest::renderFrame("render-texture-save-frame", root);
    ASSERT_EQ(calls, std::vector<std::string> {fullPath});
    EXPECT_TRUE(textureUpdatedBeforeCallback);
    // Reloaded in place: the same object now carries the new pixels, so whatever already uses it
    // needs no new pointer.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(fullPath), shown);

    Image written;
    ASSERT_TRUE(written.initWithImageFile(fullPath));
    ASSERT_EQ(written.getWidth(), 40);
    ASSERT_EQ(written.getHeight(), 20);
    // Upright: the top row is the white strip, with straight alpha.
    std::uint32_t top = written.getPixel(5, 2);
    // Straight alpha undoes the premultiplying in the texture: 128 of red at alpha 128 becomes 255
    // again, give or take the rounding that the tolerance of 3 allows.
    EXPECT_NEAR(int(top >> 24), 255, 3);
    EXPECT_NEAR(int(top & 0xFF), 128, 3);
    // Image rows count from the top, so row 17 of 20 is in the red strip at the bottom.
    EXPECT_EQ(written.getPixel(5, 17), 0xFF0000FFu);
    shown->release();
    rendertest::drainPool();
}

// The callback gets a texture and not a path, and comes at the render that reads the pixels; the
// file follows when the writer is done with it.
TEST(RenderTexture, SavesInTheBackgroundAndCachesThePixelsReadAtOnce)
{
    const std::string name = "render-texture-background-save.png";
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + name;
    // A file from an earlier run would pass for the one this test waits for.
    std::filesystem::remove(fullPath);
    RenderTexture* target = stripedTexture();
    std::vector<Texture2D*> told;
    target->saveToFileInBackground(name, false, [&](Texture2D* cached) { told.push_back(cached); });
    rendertest::drainPool();
    EXPECT_TRUE(told.empty());

    // The render that reads the pixels caches them under the path, upright, before the
    // file exists: loading the path takes them.
    rendertest::renderFrame("render-texture-background-read", Node::create());
    ASSERT_EQ(told.size(), 1u);
    ASSERT_NE(told[0], nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(fullPath), told[0]);
    Sprite* loaded = Sprite::create(fullPath);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getTexture(), told[0]);
    loaded->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    loaded->setPosition(100, 100);
    Node* root = Node::create();
    root->addChild(loaded);
    Image* frame = rendertest::renderFrame("render-texture-background-cached", root);
    EXPECT_TRUE(near(pixel(frame, 110, 103), RED)) << describe(pixel(frame, 110, 103));
    EXPECT_TRUE(near(pixel(frame, 110, 115), Color4B(128, 128, 128, 255))) << describe(pixel(frame, 110, 115));

    ImageFileWriter::getInstance()->waitUntilWritten(fullPath);
    Image written;
    ASSERT_TRUE(written.initWithImageFile(fullPath));
    EXPECT_EQ(written.getWidth(), 40);
    // The flag false passed to the save drops the alpha channel from the file.
    EXPECT_FALSE(written.hasAlpha());
    EXPECT_EQ(written.getPixel(5, 17), 0xFF0000FFu);
    EXPECT_EQ(told.size(), 1u);
    TextureCache::getInstance()->removeTextureForKey(fullPath);
    rendertest::drainPool();
}

// Two bad paths go through both ways of saving, and each call has to be answered once, whatever
// the outcome, so that a caller waiting for it isn't left hanging.
TEST(RenderTexture, AFailedSaveStillCallsBack)
{
    RenderTexture* target = stripedTexture();
    int calls = 0;
    const auto count = [&](RenderTexture*, const std::string&) { ++calls; };
    target->saveToFile("no/such/folder/image.png", Image::Format::PNG, true, count);
    target->saveToFile("../escape.png", Image::Format::PNG, true, count);
    std::vector<Texture2D*> cached;
    const auto keep = [&](Texture2D* texture) { cached.push_back(texture); };
    target->saveToFileInBackground("no/such/folder/image.png", true, keep);
    target->saveToFileInBackground("../escape.png", true, keep);
    rendertest::drainPool();
    rendertest::renderFrame("render-texture-failed-save", Node::create());
    ImageFileWriter::getInstance()->waitForAll();
    // A second render after the writer has finished gives any late or repeated callback its chance
    // to run before the counts are checked.
    rendertest::renderFrame("render-texture-failed-background-save", Node::create());
    EXPECT_EQ(calls, 2);
    // A folder that is not there fails only the write; a path out of the folder is refused.
    ASSERT_EQ(cached.size(), 2u);
    // Caching happens when the pixels are read, before the write is tried, so the missing folder
    // costs the file but not the texture.
    EXPECT_NE(cached[0], nullptr);
    EXPECT_EQ(cached[1], nullptr);
    EXPECT_FALSE(std::filesystem::exists(FileUtils::getInstance()->getWritablePath() + "../escape.png"));
    // The failed write left its texture in the cache under the full path; later tests should not
    // find it.
    TextureCache::getInstance()->removeTextureForKey(FileUtils::getInstance()->getWritablePath() +
                                                     "no/such/folder/image.png");
    rendertest::drainPool();
}

TEST(TextureCache, KeepsHandedOutTexturesThroughTheFrameAndDropsUnusedOnes)
{
    const std::uint8_t green[4] = {0, 255, 0, 255};
    Image image;
    image.initWithRawData(green, 1, 1, false);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* byUrl = cache->addImage(&image, "https://example.invalid/picture.png");
    ASSERT_NE(byUrl, nullptr);
    // The same key gives the same texture.
    EXPECT_EQ(cache->addImage(&image, "https://example.invalid/picture.png"), byUrl);
    // Handed out this frame: not "unused" yet.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("https://example.invalid/picture.png"), byUrl);
    // The drain drops the reference that went with handing the texture out, which leaves the cache
    // as the only holder.
    rendertest::drainPool();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("https://example.invalid/picture.png"), nullptr);

    Texture2D* kept = cache->addImage(&image, "kept");
    // A reference held outside the cache counts as use, drained pool or not.
    kept->retain();
    rendertest::drainPool();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("kept"), kept);
    cache->removeTextureForKey("kept");
    EXPECT_EQ(cache->getTextureForKey("kept"), nullptr);
    kept->release();

    // A name found through the search paths and its full path are one texture.
    std::string folder = rendertest::outputFolder() + "search/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(image.saveToFile(folder + "searched.png"));
    // Search paths are global to FileUtils, so they are saved here and put back at the end.
    std::vector<std::string> searchPaths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->addSearchPath(folder);
    Texture2D* byName = cache->addImage("searched.png");
    EXPECT_NE(byName, nullptr);
    EXPECT_EQ(cache->addImage(folder + "searched.png"), byName);
    EXPECT_EQ(cache->getTextureForKey("searched.png"), byName);
    FileUtils::getInstance()->setSearchPaths(searchPaths);
    rendertest::drainPool();
}

TEST(TextureCache, ReloadReadsTheFileAgainOnlyWhenTheFileOrTheTextureChanged)
{
    const std::string path = FileUtils::getInstance()->getWritablePath() + "texture-cache-reload.png";
    auto writePicture = [&path](int width, const Color4B& color) {
        std::vector<std::uint8_t> filled(static_cast<std::size_t>(width) * 4);
        for (int x = 0; x < width; ++x) {
            filled[x * 4 + 0] = color.r;
            filled[x * 4 + 1] = color.g;
            filled[x * 4 + 2] = color.b;
            filled[x * 4 + 3] = color.a;
        }
        Image image;
        // ASSERT_TRUE returns from the enclosing function without a value, so this lambda has to
        // return void.
        ASSERT_TRUE(image.initWithRawData(filled.data(), width, 1, false));
        ASSERT_TRUE(image.saveToFile(path));
    };
    writePicture(1, Color4B(0, 0, 255, 255));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(path);
    ASSERT_NE(texture, nullptr);
    texture->retain();

    const unsigned int loaded = texture->getContentVersion();
    // True means the texture matches the file, not that the file was read; the content version
    // tells the two apart.
    EXPECT_TRUE(cache->reloadTexture(path));
    EXPECT_EQ(texture->getContentVersion(), loaded) << "the unchanged file is not read again";

    writePicture(2, RED);
    EXPECT_TRUE(cache->reloadTexture(path));
    EXPECT_EQ(texture->getPixelsWide(), 2) << "a replaced file is read";

    // Pixels set anew no longer come from the file, unchanged as it is.
    const std::uint8_t black[4] = {0, 0, 0, 255};
    ASSERT_TRUE(texture->initWithData(black, sizeof black, Texture2D::PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
    EXPECT_TRUE(cache->reloadTexture(path));
    // The texture was 1 wide after its pixels were set; 2 shows the file was read again though it
    // had not changed.
    EXPECT_EQ(texture->getPixelsWide(), 2);

    std::filesystem::remove(path);
    EXPECT_FALSE(cache->reloadTexture(path));
    cache->removeTexture(texture);
    texture->release();
    rendertest::drainPool();
}

TEST(RenderTexture, TexturesDrawnOverSeveralFramesAreFreedWhenDeleted)
{
    // A first frame makes the allocations that happen once, so they don't count against the
    // measured textures.
    rendertest::renderFrame("render-texture-freed-warm-up", Node::create());
    rendertest::drainPool();
    const std::size_t before = heapInUse();
    {
        // Each byte is 200, alpha included: a translucent picture hides nothing under it, so the
        // renderer can't leave out the eight layers.
        std::vector<std::uint8_t> pixels(1024 * 1024 * 4, 200);
        auto* picture = new Texture2D();
        ASSERT_TRUE(picture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 1024, 1024,
                                          Size(1024, 1024)));
        Sprite* sprite = Sprite::createWithTexture(picture);
        picture->release();
        sprite->setPosition(rendertest::FRAME_WIDTH / 2.0f, rendertest::FRAME_HEIGHT / 2.0f);
        RenderTexture* target = RenderTexture::create(1024, 1024);
        ASSERT_NE(target, nullptr);
        CapturingNode capturing(target, sprite);
        for (int frame = 0; frame < 4; ++frame) {
            rendertest::renderFrame("render-texture-freed-capture", &capturing);
        }
        // Lets go of the sprite, the render texture and with them the picture, before the block
        // ends and frees the pixel vector.
        rendertest::drainPool();
    }
    // Deleted textures may be held until the drawing that uses them has finished; a few more small
    // frames let that work run out.
    for (int frame = 0; frame < 4; ++frame) {
        rendertest::renderFrame("render-texture-freed-after", LayerColor::create(RED, 10, 10));
        rendertest::drainPool();
    }
    // The picture and the render texture, 4 MiB each, are not both kept by the driver's
    // finished drawing.
    EXPECT_LT(heapInUse(), before + 8 * 1024 * 1024);
}
