/*
 * Drives whole frames through a GL render host and checks the pixels and counts that come out. Two
 * tests install the shared host in the Director, run a scene, do render-texture work between two
 * frames and read the result with captureFrame. The third builds its own host over a surface that
 * counts swaps and calls beginFrame, endFrame, captureFrame and present itself, to tell a frame
 * that was shown from one left undrawn. The Director is a singleton, so the tests that use it
 * detach the host and destroy the instance at their end.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/GLSurface.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

TEST(GLRenderHost, RendersDirectorFramesAndCompletesSavesWithinTheFrame)
{
    Director* director = Director::getInstance();
    director->setRenderHost(rendertest::host());
    Scene* scene = Scene::create();
    LayerColor* background = LayerColor::create(Color4B(0, 128, 255, 255), 320, 240);
    scene->addChild(background);
    int saves = 0;
    std::string savedPath;
    director->runWithScene(scene);
    director->runFrame(1.0f / 60.0f);
    // Asked between frames, as input handlers do: done within the next frame.
    RenderTexture* snapshot = RenderTexture::create(16, 16);
    // Nothing is drawn between begin and end, so the clear alone makes the saved picture: opaque
    // red, which getPixel packs as 0xFF0000FF with red in the top byte and alpha in the lowest.
    snapshot->beginWithClear(1, 0, 0, 1);
    snapshot->end();
    snapshot->saveToFile("host-snapshot.png", Image::Format::PNG, true, [&](RenderTexture*, const std::string& path) {
        ++saves;
        savedPath = path;
    });
    director->runFrame(1.0f / 60.0f);

    EXPECT_EQ(saves, 1);
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(savedPath));
    EXPECT_EQ(saved.getPixel(8, 8), 0xFF0000FFu);
    Image* frame = rendertest::host()->captureFrame();
    frame->saveToFile(rendertest::outputFolder() + "director-frame.png");
    EXPECT_TRUE(near(pixel(frame, 100, 100), Color4B(0, 128, 255, 255))) << describe(pixel(frame, 100, 100));
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 1u);

    // Scaled copy of the frame into an empty texture, as the recording thumbnails do.
    auto* thumbnail = new Texture2D();
    // Null data gives the texture its size and no pixels, for the copy to fill. 32 x 24 is the 320
    // x 240 frame at a tenth.
    ASSERT_TRUE(thumbnail->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 32, 24, Size(32, 24)));
    // The copy names a rectangle but no framebuffer to read, so the one holding the frame is bound
    // first.
    rendertest::context()->bindDefaultFramebuffer();
    EXPECT_TRUE(FramebufferReader::copyIntoTexture(thumbnail->getName(), 32, 24, 0, 0, 320, 240));
    Node* root = Node::create();
    Sprite* shown = Sprite::createWithTexture(thumbnail);
    shown->setFlippedY(true);
    shown->setPosition(100, 100);
    root->addChild(shown);
    thumbnail->release();
    frame = rendertest::renderFrame("thumbnail", root);
    EXPECT_TRUE(near(pixel(frame, 100, 100), Color4B(0, 128, 255, 255))) << describe(pixel(frame, 100, 100));
    // The sprite is centred on (100, 100) and 24 high, so it covers y 88 to 112 and 120 is already
    // background.
    EXPECT_TRUE(near(pixel(frame, 100, 120), Color4B(0, 0, 0, 255)));

    director->setRenderHost(nullptr);
    Director::destroyInstance();
}

// Visiting a node with another parent transform, as a capture does, must not leave that transform
// behind for the screen. No node moves between the two frames, so the second has to find the right
// place by itself.
TEST(GLRenderHost, NodesDrawnIntoARenderTextureKeepTheirPlaceOnScreen)
{
    Director* director = Director::getInstance();
    director->setRenderHost(rendertest::host());
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(150, 100);
    scene->addChild(parent);
    LayerColor* card = LayerColor::create(Color4B(255, 255, 0, 255), 20, 20);
    parent->addChild(card);
    director->runWithScene(scene);
    director->runFrame(1.0f / 60.0f);

    RenderTexture* capture = RenderTexture::create(20, 20);
    capture->begin();
    // With an identity parent the card lands at the texture's origin and fills its 20 x 20 pixels;
    // on screen its parent puts it at (150, 100).
    card->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    capture->end();
    director->runFrame(1.0f / 60.0f);

    Image* frame = rendertest::host()->captureFrame();
    frame->saveToFile(rendertest::outputFolder() + "render-texture-leaves-screen.png");
    EXPECT_TRUE(near(pixel(frame, 160, 110), Color4B(255, 255, 0, 255))) << describe(pixel(frame, 160, 110));
    // A card still placed by the capture's identity transform would cover (0, 0) to (20, 20) and
    // show here.
    EXPECT_TRUE(near(pixel(frame, 10, 10), Color4B(0, 0, 0, 255))) << describe(pixel(frame, 10, 10));
    director->setRenderHost(nullptr);
    Director::destroyInstance();
}

namespace {

// The shared headless context, counting the frames it is asked to show.
class CountingSurface : public GLSurface {
public:
    void bindDefaultFramebuffer() override { rendertest::context()->bindDefaultFramebuffer(); }
    int getFramebufferWidth() const override { return rendertest::context()->getFramebufferWidth(); }
    int getFramebufferHeight() const override { return rendertest::context()->getFramebufferHeight(); }
    void swapBuffers() override
    {
        ++swaps;
        rendertest::context()->swapBuffers();
    }
    void attachStencilBuffer() override { rendertest::context()->attachStencilBuffer(); }
    void detachStencilBuffer() override { rendertest::context()->detachStencilBuffer(); }
    bool clipsPastEdgesOnlyWithStencil() const override
    {
        return rendertest::context()->clipsPastEdgesOnlyWithStencil();
    }

    int swaps = 0;
};

// Queues a custom command each time it is drawn.
class CustomDrawing : public Node {
public:
    static CustomDrawing* create()
    {
        auto* node = new CustomDrawing();
        return autoreleaseIfInitialized(node, node->init());
    }
    // The callback is empty because its presence is what matters: the host can't tell what a
    // custom command would draw, so it can't take the frame for a repeat.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t) override
    {
        renderer->addCustom(
            0, [](Renderer*, const AffineTransform&, std::uint32_t) {}, parentTransform);
    }
};

} // namespace

TEST(GLRenderHost, AFrameThatRepeatsTheShownPictureIsNeitherDrawnNorSwapped)
{
    const Color4B BLUE(0, 128, 255, 255);
    const Color4B GREEN(0, 255, 0, 255);
    CountingSurface surface;
    GLRenderHost host(&surface);
    // Design size equals framebuffer size, so the positions below are pixel coordinates too.
    host.setDesignSize(
        Size(rendertest::context()->getFramebufferWidth(), rendertest::context()->getFramebufferHeight()));
    Node* root = Node::create();
    // showFrame drains the pool after each frame, which would otherwise free the root.
    root->retain();
    root->addChild(LayerColor::create(BLUE, 320, 240));
    auto* picture = new Texture2D();
    rendertest::fillSolid(picture, GREEN);
    Sprite* sprite = Sprite::createWithTexture(picture);
    picture->release();
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    // Whether the frame was shown; the picture stays right either way.
    const auto showFrame = [&] {
        const int swapsBefore = surface.swaps;
        root->visit(host.beginFrame(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
        host.endFrame();
        // Read before present, since a swap may leave the back buffer undefined. It is read for
        // undrawn frames as well, which must still hold the right picture.
        Image* frame = host.captureFrame();
        host.present();
        EXPECT_TRUE(near(pixel(frame, 200, 200), BLUE)) << describe(pixel(frame, 200, 200));
        EXPECT_TRUE(near(pixel(frame, static_cast<int>(sprite->getPositionX()), 100), GREEN));
        rendertest::drainPool();
        return surface.swaps > swapsBefore;
    };
    // Unless asked, every frame is drawn.
    EXPECT_TRUE(showFrame());
    EXPECT_TRUE(showFrame());
    host.setLeavesUnchangedFramesUndrawn(true);
    EXPECT_TRUE(showFrame());
    EXPECT_FALSE(showFrame());

    // Each change is drawn, and so are as many frames after it; then an unchanged frame is
    // left undrawn, unless the change draws every frame.
    constexpr int EVERY_FRAME = -1;
    struct Change {
        const char* what;
        std::function<void()> make;
        // How many frames after the changed one are drawn before a repeat is left out; EVERY_FRAME
        // means no repeat is.
        int framesDrawnAfter;
    };
    // The texture entry fills in the same green again: setting pixels counts as a change even when
    // they come out equal. The custom command stays in the tree, so it has to come last.
    const Change changes[] = {
        {"a node moved", [&] { sprite->setPositionX(sprite->getPositionX() + 1); }, 0},
        {"an opacity", [&] { sprite->setOpacity(sprite->getOpacity() == 255 ? 254 : 255); }, 0},
        {"a texture's pixels", [&] { rendertest::fillSolid(picture, GREEN); }, 0},
        {"another render between", [&] { Renderer::getInstance()->render(); }, 0},
        // A frame read is drawn whole, and the one after it is the next one to compare with.
        {"a frame read back", [&] { host.readNextFrame(); }, 1},
        {"a custom command", [&] { root->addChild(CustomDrawing::create(), 0, "custom"); }, EVERY_FRAME},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(showFrame()) << change.what;
        for (int frame = 0; frame < change.framesDrawnAfter; ++frame) {
            EXPECT_TRUE(showFrame()) << change.what << ", frame " << frame + 1 << " after it";
        }
        // For the frame read back, with 1, the changed frame and one more are drawn and this one
        // is not. For -1 the loop above runs zero times and this frame must be drawn.
        EXPECT_EQ(showFrame(), change.framesDrawnAfter == EVERY_FRAME) << change.what << ", then nothing";
    }
    root->removeChildByName("custom");
    root->release();
    rendertest::drainPool();
}
