#pragma once

#include "tests/select/CatalogueFixture.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Scene.h"
#include "select/LevelSelectSceneData.h"
#include "tests/support/GameSheets.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/WindowlessView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace select_test {

// A running scene in a design window 1136 wide and as high as the test asks, over a
// headless GL context, with the sheets the start-up and the hub hold and the English strings
// loaded. Touches go through the view as the runners deliver them; frames advance by a fixed
// step; the slide effects played are counted through the Java side's sound engine.
class TableFixture : public CatalogueFixture {
protected:
    static constexpr float DESIGN_WIDTH = 1136.0f;

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        sharedHeadlessContext(CONTEXT_WIDTH, CONTEXT_HEIGHT);
        sheets.holdStartUpSheets();
        sheets.hold(LevelSelectSceneData::create(Folder::BASIC, LevelSelect::FOLDER_SELECT, stage::Index())
                        ->getSpriteFramesFiles());
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH, "");
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
        view = WindowlessView::create(DESIGN_WIDTH, 640.0f, DESIGN_WIDTH, 640.0f);
        director->setOpenGLView(view);
        // Again once shown: the window size reaches the director then.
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
        sheets.release();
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
    GameSheets sheets;

    // Tall enough for every window height the tests ask for.
    static constexpr int CONTEXT_WIDTH = 1136;
    static constexpr int CONTEXT_HEIGHT = 852;

    WindowlessView* view = nullptr;
};

} // namespace select_test
