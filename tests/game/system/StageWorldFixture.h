#pragma once

#include "core/localize/LabelUtils.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "tests/support/GameSheets.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestResources.h"

#include <gtest/gtest.h>

#include <filesystem>

// A running physics scene for stage objects: the shared headless GL context, the sheets the
// game holds in play, resources found as the game finds them, and a settings store in a
// folder of the running test alone.
class StageWorldFixture : public ::testing::Test {
protected:
    static constexpr float FIXED_STEP = 1.0f / 60.0f;

    void SetUp() override
    {
        sharedHeadlessContext(8, 8);
        folder = scratchPathForTest("stage");
        emptyScratchFolder(folder);
        platform::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        platform::UserDefault::destroyInstance();
        useTestResources();
        sheets.holdStartUpSheets();
        // The play scene's, the default pen's and the hint's of the first stages.
        for (sprite::Type type : {sprite::GAME_SCENE, sprite::OBJECTS, sprite::GIMMICKS, sprite::TUTORIAL}) {
            sheets.hold(type);
        }
        sheets.hold({SpriteFrameManager::getInstance()->getPenPlistName(1)});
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
        sheets.release();
        platform::UserDefault::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        platform::FileUtils::getInstance()->setSearchPaths({});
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
    GameSheets sheets;
};
