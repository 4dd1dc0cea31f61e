#pragma once

#include "platform/base/AffineTransform.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Color.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/SharedHeadlessContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// A running scene in a 1136 x 640 design window over a headless GL context of the same
// size, with the generated "ui" sheet loaded and the shaders read from the source tree.
// Frames advance with a fixed step; render() draws the scene and keeps the picture in
// the test output folder.
class HeadlessSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_DT = 1.0f / 60.0f;
    static constexpr int WIDTH = 1136;
    static constexpr int HEIGHT = 640;

    void SetUp() override
    {
        context();
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        platform::FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath()));
        director = platform::Director::getInstance();
        view = new View();
        view->setFrameSize(WIDTH, HEIGHT);
        view->setDesignResolutionSize(WIDTH, HEIGHT, platform::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        view->release();
        scene = platform::Scene::create();
        director->runWithScene(scene);
        director->runFrame(FRAME_DT);
    }

    void TearDown() override
    {
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath());
    }

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director->runFrame(FRAME_DT);
        }
    }

    // A finger through the view, as the runners deliver them (design units).
    void touch(platform::TouchPhase phase, const platform::Vec2& point, int id = 0)
    {
        director->getOpenGLView()->handleTouch(phase, id, point);
    }

    // Frames until `seconds` have passed, counting the fixed steps.
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / FRAME_DT + 0.5f)); }

    // The scene drawn now, autoreleased; saved as gallery/<test name>_<name>.png.
    platform::Image* render(const std::string& name)
    {
        platform::Renderer* renderer = host()->beginFrame();
        scene->visit(renderer, platform::AffineTransform::IDENTITY, 1);
        host()->endFrame();
        platform::Image* frame = host()->captureFrame();
        const std::string folder = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/gallery/";
        std::filesystem::create_directories(folder);
        frame->saveToFile(folder + testName() + "_" + name + ".png");
        return frame;
    }

    // Pixel at (x, y) with y counted from the bottom, as scene units are.
    static platform::Color4B pixel(const platform::Image* image, int x, int y)
    {
        const std::uint32_t rgba = image->getPixel(x, image->getHeight() - 1 - y);
        return platform::Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
    }

    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // The build's generated resources sit two folders above the test output folder.
    static std::string sheetPath()
    {
        const std::filesystem::path build = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR).parent_path().parent_path();
        return (build / "res" / "texture" / "ui.plist").string();
    }

    static platform::HeadlessGLContext* context() { return sharedHeadlessContext(WIDTH, HEIGHT); }

    static platform::GLRenderHost* host()
    {
        static const std::unique_ptr<platform::GLRenderHost> instance = [] {
            auto created = std::make_unique<platform::GLRenderHost>(context());
            created->setDesignSize(platform::Size(WIDTH, HEIGHT));
            return created;
        }();
        return instance.get();
    }

    platform::Director* director = nullptr;
    platform::Scene* scene = nullptr;

private:
    // A view with no window.
    class View : public platform::GLView {};

    View* view = nullptr;
};
