#include "tests/support/RenderTestSupport.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/GLRenderHost.h"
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
    ASSERT_TRUE(thumbnail->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 32, 24, Size(32, 24)));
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
    EXPECT_TRUE(near(pixel(frame, 100, 120), Color4B(0, 0, 0, 255)));

    director->setRenderHost(nullptr);
    Director::destroyInstance();
}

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
    card->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    capture->end();
    director->runFrame(1.0f / 60.0f);

    Image* frame = rendertest::host()->captureFrame();
    frame->saveToFile(rendertest::outputFolder() + "render-texture-leaves-screen.png");
    EXPECT_TRUE(near(pixel(frame, 160, 110), Color4B(255, 255, 0, 255))) << describe(pixel(frame, 160, 110));
    EXPECT_TRUE(near(pixel(frame, 10, 10), Color4B(0, 0, 0, 255))) << describe(pixel(frame, 10, 10));
    director->setRenderHost(nullptr);
    Director::destroyInstance();
}
