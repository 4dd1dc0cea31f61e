#pragma once

#include "app/common/SpriteFrameManager.h"
#include "app/popup/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/scene/Director.h"
#include "platform/storage/FileUtils.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The game's own scenes on a headless GL context with the build's pictures, sounds and
// shape files and the sheets the start-up loads (no string files: texts show their keys),
// stepped a fixed 1/60 s a frame.
class GameSceneFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        platform::Director::destroyInstance();
        PopupManager::destroyInstance();
        std::string error;
        context = platform::HeadlessGLContext::create(8, 8, &error);
        ASSERT_NE(context, nullptr) << error;
        context->makeCurrent();
        platform::FileUtils::getInstance()->setResourceRoot(PLINKORA_RESOURCE_ROOT);
        for (sprite::Type type : STARTUP_SHEETS) {
            SpriteFrameManager::getInstance()->addSpriteFrames(type);
        }
        SpriteFrameManager::getInstance()->addLocaledLogoSpriteFrames(zf::core::Language::ENGLISH);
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
        for (sprite::Type type : STARTUP_SHEETS) {
            SpriteFrameManager::getInstance()->removeSpriteFrames(type);
        }
        SpriteFrameManager::getInstance()->removeLocaledLogoSpriteFrames(zf::core::Language::ENGLISH);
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

    static constexpr sprite::Type STARTUP_SHEETS[] = {sprite::COMMON, sprite::FESTIVAL_COMMON, sprite::POPUP,
                                                      sprite::UI, sprite::PICTURE};

    std::unique_ptr<platform::HeadlessGLContext> context;
    platform::Director* director = nullptr;
};
