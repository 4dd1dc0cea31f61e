#pragma once

#include "app/PlinkoraScene.h"
#include "app/PopupManager.h"
#include "app/SpriteFrameManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/LayerColor.h"
#include "platform/storage/FileUtils.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A game scene with nothing in it.
class PopupTestScene : public PlinkoraScene {
public:
    static PopupTestScene* create()
    {
        auto* scene = new PopupTestScene();
        return platform::autoreleaseIfInitialized(scene, scene->init());
    }
};

// A running game scene on a headless GL context with the popup sheet of the build's
// resources, for popups and alerts.
class PopupSceneFixture : public AppFixture {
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
        SpriteFrameManager::getInstance()->addSpriteFrames(sprite::POPUP);
        zf::core::LabelUtils::registerDefaultLanguage(zf::core::Language::ENGLISH);
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH, "");
        director = platform::Director::getInstance();
        scene = PopupTestScene::create();
        director->runWithScene(scene);
        step(1);
    }
    void TearDown() override
    {
        PopupManager::destroyInstance();
        platform::Director::destroyInstance();
        SpriteFrameManager::getInstance()->removeSpriteFrames(sprite::POPUP);
        AppFixture::TearDown();
    }
    void step(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            director->runFrame(platform::test::FRAME_DT);
        }
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f) + 1); }

    platform::LayerColor* cover() const { return PopupManager::getInstance()->getBlackCover(); }

    std::unique_ptr<platform::HeadlessGLContext> context;
    platform::Director* director = nullptr;
    PopupTestScene* scene = nullptr;
    PopupManager* manager() { return PopupManager::getInstance(); }
};
