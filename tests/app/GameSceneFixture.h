#pragma once

#include "app/popup/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/scene/Director.h"
#include "platform/storage/FileUtils.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/scene/SceneTestSupport.h"
#include "tests/support/GameSheets.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestResources.h"

#include <gtest/gtest.h>

#include <string>

// The game's own scenes on the shared headless GL context, resources found as the game finds
// them and the sheets the start-up loads, stepped a fixed 1/60 s a frame.
class GameSceneFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        platform::Director::destroyInstance();
        PopupManager::destroyInstance();
        sharedHeadlessContext(8, 8);
        useTestResources();
        sheets.holdStartUpSheets();
        zf::core::LabelUtils::registerDefaultLanguage(zf::core::Language::ENGLISH);
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH, "");
        director = platform::Director::getInstance();
    }
    void TearDown() override
    {
        // A Java callback still on its way would make a director of its own after this one goes.
        standIns.waitForJavaThread();
        PopupManager::destroyInstance();
        platform::Director::destroyInstance();
        sheets.release();
        platform::FileUtils::getInstance()->setSearchPaths({});
        AppFixture::TearDown();
    }
    void step(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            director->runFrame(platform::test::FRAME_DT);
        }
    }
    // At least that long: the frames of the time and one more.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f) + 1); }
    // The text a localisation key shows in the loaded language.
    static std::string translated(const std::string& key) { return LocalizeManager::getInstance()->localize(key); }

    GameSheets sheets;
    platform::Director* director = nullptr;
};
