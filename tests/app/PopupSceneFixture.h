#pragma once

#include "app/common/PlinkoraScene.h"
#include "app/popup/PopupManager.h"
#include "platform/render/LayerColor.h"
#include "tests/app/GameSceneFixture.h"
#include "tests/support/FingerTap.h"
#include "tests/support/WindowlessView.h"

// A game scene with nothing in it.
class PopupTestScene : public PlinkoraScene {
public:
    static PopupTestScene* create()
    {
        auto* scene = new PopupTestScene();
        return platform::autoreleaseIfInitialized(scene, scene->init());
    }
};

// An empty game scene running in a 1136 x 640 window, for popups and alerts.
class PopupSceneFixture : public GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        view = WindowlessView::create(1136, 640, 1136, 640);
        director->setOpenGLView(view);
        scene = PopupTestScene::create();
        director->runWithScene(scene);
        step(1);
    }

    platform::LayerColor* cover() const { return PopupManager::getInstance()->getBlackCover(); }

    // A finger's tap at the middle of where the button is drawn.
    void press(const platform::Node* button) { test_support::tapDrawnCentre(view, button); }

    WindowlessView* view = nullptr;
    PopupTestScene* scene = nullptr;
    PopupManager* manager() { return PopupManager::getInstance(); }
};
