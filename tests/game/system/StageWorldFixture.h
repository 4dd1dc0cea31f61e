#pragma once

#include "core/localize/LabelUtils.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/WhiteFrameSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A running physics scene for stage objects: a headless GL context, a sheet holding the
// stage's sprite frames, and a settings store, all in a folder of the running test alone.
class StageWorldFixture : public ::testing::Test {
protected:
    static constexpr float FIXED_STEP = 1.0f / 60.0f;

    void SetUp() override
    {
        ASSERT_NE(context(), nullptr);
        context()->makeCurrent();
        folder = scratchPathForTest("stage");
        emptyScratchFolder(folder);
        platform::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        platform::UserDefault::destroyInstance();
        writeSheet();
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath()));
        // The hint offer's labels.
        zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(), "");

        scene = platform::Scene::createWithPhysics();
        ASSERT_NE(scene, nullptr);
        scene->retain();
        world = scene->getPhysicsWorld();
        scene->onEnter();
    }

    void TearDown() override
    {
        scene->onExit();
        scene->cleanup();
        platform::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
        platform::safeRelease(scene);
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath());
        platform::UserDefault::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
    }

    // One frame as a play scene runs it: scheduler (actions, updates), then a fixed step.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            platform::Director::getInstance()->getScheduler()->update(FIXED_STEP);
            world->step(FIXED_STEP);
        }
    }

    std::filesystem::path folder;
    platform::Scene* scene = nullptr;
    platform::PhysicsWorld* world = nullptr;

private:
    std::string sheetPath() const { return (folder / "stage_sheet.plist").string(); }

    static platform::HeadlessGLContext* context()
    {
        static const std::unique_ptr<platform::HeadlessGLContext> instance = [] {
            std::string error;
            auto created = platform::HeadlessGLContext::create(8, 8, &error);
            if (!created) {
                ADD_FAILURE() << "headless GL context: " << error;
            }
            return created;
        }();
        return instance.get();
    }

    // One 44 x 44 white frame per name the stage objects use, the default pen and the
    // hint offer's popup included.
    void writeSheet() const
    {
        std::vector<std::pair<std::string, int>> frames;
        for (const char* frame : {"object_ball.png", "effect_circle.png", "object_unit_circle.png", "effect_star.png",
                                  "effect_ripple_stencil.png", "effect_ripple.png", "effect_ray.png", "pen_pencil.png",
                                  "close.png", "shadow.png", "radius_button_no_frame.png"}) {
            frames.emplace_back(frame, 44);
        }
        writeWhiteFrameSheet(folder, "stage_sheet", frames);
    }
};
