#pragma once

#include "core/localize/LabelUtils.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Vector.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/SharedHeadlessContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// A running scene in a 1136 x 640 design window drawn into a headless GL context, with
// the generated sheets and an English font loaded, a writable folder of the running
// test alone, and frames that advance by a fixed step.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_DT = 1.0f / 60.0f;
    static constexpr int WIDTH = 1136;
    static constexpr int HEIGHT = 640;

    void SetUp() override
    {
        writablePath = scratchPathForTest("widgets");
        emptyScratchFolder(writablePath);
        platform::FileUtils* files = platform::FileUtils::getInstance();
        files->setResourceRoot(PLINKORA_SOURCE_DIR);
        files->setWritablePath(writablePath.string() + "/");

        context();
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");
        director = platform::Director::getInstance();
        view = new View();
        setFrameSize(WIDTH, HEIGHT);
        director->setOpenGLView(view);
        view->release();
        host = std::make_unique<platform::GLRenderHost>(context());
        director->setRenderHost(host.get());
        scene = platform::Scene::create();
        director->runWithScene(scene);
        director->runFrame(FRAME_DT);
    }

    void TearDown() override
    {
        frames.clear();
        host.reset();
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
    }

    // The device's frame in pixels; the design width stays 1136.
    void setFrameSize(float width, float height)
    {
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(WIDTH, HEIGHT, platform::ResolutionPolicy::FIXED_WIDTH);
    }

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director->runFrame(FRAME_DT);
        }
    }
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / FRAME_DT + 0.5f)); }

    void touch(platform::TouchPhase phase, const platform::Vec2& point, int id = 0)
    {
        view->handleTouch(phase, id, point);
    }
    void tap(const platform::Vec2& point)
    {
        touch(platform::TouchPhase::BEGAN, point);
        touch(platform::TouchPhase::ENDED, point);
    }

    // The scene drawn now, saved as <test name>_<name>.png in the test output folder;
    // kept until the test ends.
    platform::Image* render(const std::string& name)
    {
        platform::Renderer* renderer = host->beginFrame();
        scene->visit(renderer, platform::AffineTransform::IDENTITY, platform::Node::FLAGS_TRANSFORM_DIRTY);
        host->endFrame();
        platform::Image* frame = host->captureFrame();
        const std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "gallery";
        std::filesystem::create_directories(folder);
        frame->saveToFile((folder / (testName() + "_" + name + ".png")).string());
        frames.pushBack(frame);
        return frame;
    }

    // Red, green, blue and alpha at (x, y), y counted from the bottom as scene units are.
    static platform::Color4B pixel(const platform::Image* image, int x, int y)
    {
        const std::uint32_t rgba = image->getPixel(x, image->getHeight() - 1 - y);
        return platform::Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
    }
    static bool near(const platform::Color4B& actual, const platform::Color3B& expected, int tolerance = 4)
    {
        return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
            std::abs(actual.b - expected.b) <= tolerance;
    }

    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    platform::Director* director = nullptr;
    platform::GLView* view = nullptr;
    platform::Scene* scene = nullptr;
    std::unique_ptr<platform::GLRenderHost> host;
    std::filesystem::path writablePath;

private:
    platform::Vector<platform::Image*> frames;
    static constexpr const char* SHEETS[] = {"ui", "common", "tutorial", "builder", "countries"};

    class View : public platform::GLView {};

    static std::string sheetPath(const char* sheet)
    {
        return std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet + ".plist";
    }
    static platform::HeadlessGLContext* context() { return sharedHeadlessContext(WIDTH, HEIGHT); }
};
