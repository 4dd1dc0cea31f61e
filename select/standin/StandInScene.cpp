/*
 * Sets up a placeholder screen of grid paper with a centred, level-sized node, and handles the
 * back key. Where the key leads is decided by the subclass, through the virtual getters for
 * folder, mode and index.
 */
#include "select/standin/StandInScene.h"

#include "app/PopupManager.h"
#include "app/TransitionCardTurnBack.h"
#include "app/WindowUtil.h"
#include "core/SceneManager.h"
#include "core/SceneTransitionData.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "ui/GraphPaper.h"

bool StandInScene::initialize()
{
    if (!PlinkoraScene::initialize()) {
        return false;
    }
    GraphPaper* paper = GraphPaper::create(getContentSize());
    if (paper != nullptr) {
        addChild(paper);
    }
    _level = platform::Node::create();
    _level->setContentSize(WindowUtil::getLevelSize());
    _level->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _level->setPosition(platform::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(_level);
    return true;
}

void StandInScene::onAndroidBackKeyTouched()
{
    // An open popup gets the key first; the scene is left only when no popup took it.
    if (PopupManager::getInstance()->informAndroidBackKeyEvent()) {
        return;
    }
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(getReturnFolder(), getReturnMode(), getReturnIndex()));
    // Without a hub to go to, the player stays on this scene.
    if (hub == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, zf::core::SceneTransitionData(BACK_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnBack::create(duration, scene));
        }));
}
