#pragma once

#include "app/common/PlinkoraScene.h"
#include "app/popup/PopupManager.h"
#include "platform/render/LayerColor.h"
#include "tests/app/GameSceneFixture.h"

// A game scene with nothing in it.
class PopupTestScene : public PlinkoraScene {
public:
    static PopupTestScene* create()
    {
        auto* scene = new PopupTestScene();
        return platform::autoreleaseIfInitialized(scene, scene->init());
    }
};

// An empty game scene running, for popups and alerts.
class PopupSceneFixture : public GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        scene = PopupTestScene::create();
        director->runWithScene(scene);
        step(1);
    }

    platform::LayerColor* cover() const { return PopupManager::getInstance()->getBlackCover(); }

    PopupTestScene* scene = nullptr;
    PopupManager* manager() { return PopupManager::getInstance(); }
};
