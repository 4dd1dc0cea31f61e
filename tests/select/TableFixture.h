#pragma once

#include "tests/select/CatalogueFixture.h"

#include "app/common/SoundManager.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace select_test {

// A running scene in a design window 1136 wide and as high as the test asks, over a
// headless GL context, with the generated sheets that cards and stages draw from loaded. Touches go
// through the view as the runners deliver them; frames advance by a fixed step; the
// slide effects played are counted through the Java side's sound engine.
class TableFixture : public CatalogueFixture {
protected:
    static constexpr float DESIGN_WIDTH = 1136.0f;

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        context();
        // Pictures come from the build's resources, shaders from the source tree.
        files()->setSearchPaths(
            {(buildRoot() / "res").string() + "/", buildRoot().string() + "/", std::string(PLINKORA_SOURCE_DIR) + "/"});
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        view = new View();
        director->setOpenGLView(view);
        view->release();
        setWindowHeight(640.0f);
        scene = platform::Scene::create();
        director->runWithScene(scene);
        runFrames(1);
        SoundManager* sound = SoundManager::getInstance();
        sound->switchEngine(zf::core::SoundEngine::Type::CRICKET);
        sound->preloadSE(Sound::SE::SLIDE);
    }

    void TearDown() override
    {
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        CatalogueFixture::TearDown();
    }

    // Later tables and scroll views take the window's new size.
    void setWindowHeight(float height)
    {
        view->setFrameSize(DESIGN_WIDTH, height);
        view->setDesignResolutionSize(DESIGN_WIDTH, 640.0f, platform::ResolutionPolicy::FIXED_WIDTH);
    }

    void touch(platform::TouchPhase phase, const platform::Vec2& point, int id = 0)
    {
        view->handleTouch(phase, id, point);
    }

    void tap(const platform::Vec2& point)
    {
        touch(platform::TouchPhase::BEGAN, point);
        touch(platform::TouchPhase::ENDED, point);
    }

    // A finger that goes down, crosses the drag threshold, moves by `distance` in equal
    // steps of one frame each, and lifts.
    void drag(const platform::Vec2& from, const platform::Vec2& distance, int steps)
    {
        constexpr float THRESHOLD_MOVE = 8.0f;
        const platform::Vec2 direction = distance.getNormalized();
        platform::Vec2 point = from;
        touch(platform::TouchPhase::BEGAN, point);
        point += direction * THRESHOLD_MOVE;
        touch(platform::TouchPhase::MOVED, point);
        for (int i = 0; i < steps; ++i) {
            point += distance * (1.0f / static_cast<float>(steps));
            touch(platform::TouchPhase::MOVED, point);
            runFrames(1);
        }
        touch(platform::TouchPhase::ENDED, point);
    }

    void runFor(float seconds) { runFrames(static_cast<int>(seconds / platform::test::FRAME_DT + 0.5f)); }

    int slideSounds() const
    {
        int count = 0;
        for (const auto& entry : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/sound/CricketSoundManager")) {
            count += entry.describe().find("playSE(\"se_slide\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    platform::Scene* scene = nullptr;

private:
    static constexpr const char* SHEETS[] = {"common", "ui", "popup", "gimmicks", "home_scene"};

    class View : public platform::GLView {};

    static std::string sheetPath(const std::string& sheet)
    {
        return (buildRoot() / "res" / "texture" / (sheet + ".plist")).string();
    }

    static std::filesystem::path buildRoot()
    {
        return std::filesystem::path(PLINKORA_RESOURCE_ROOT).lexically_normal();
    }

    static platform::HeadlessGLContext* context()
    {
        static const std::unique_ptr<platform::HeadlessGLContext> instance = [] {
            std::string error;
            auto created = platform::HeadlessGLContext::create(1136, 852, &error);
            if (!created) {
                std::fprintf(stderr, "headless GL context: %s\n", error.c_str());
                std::abort();
            }
            return created;
        }();
        instance->makeCurrent();
        return instance.get();
    }

    View* view = nullptr;
};

} // namespace select_test
