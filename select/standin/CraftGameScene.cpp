/*
 * Runs the play of one user-made stage and leads back out of it. startOpening starts the level,
 * and the menu's back button picks the exit from the source type in the scene data. Each exit
 * builds the next scene completely before it replaces this one, so a failed creation leaves the
 * play running.
 */
#include "select/standin/CraftGameScene.h"

#include "app/SoundManager.h"
#include "app/TransitionCardTurnBack.h"
#include "core/SceneManager.h"
#include "core/SceneTransitionData.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/standin/CraftGameSceneData.h"

#include <new>

CraftGameScene* CraftGameScene::create(CraftGameSceneData* data)
{
    auto* scene = new (std::nothrow) CraftGameScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithSceneData(data));
}

// The cast holds because create accepts no other kind of data than CraftGameSceneData.
CraftGameSceneData* CraftGameScene::getData() const { return static_cast<CraftGameSceneData*>(getSceneData()); }

void CraftGameScene::startOpening()
{
    // The base opening runs first, then the level's own opening starts with this scene passed to
    // it.
    AbstractGameScene::startOpening();
    getLevel()->opening(0, this, false);
}

void CraftGameScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    if (button != GameMenuLayer::BACK) {
        return;
    }
    if (getData()->getSourceType() == craft::source::TEST_PLAY) {
        backToEditor();
    } else {
        backToHub();
    }
}

void CraftGameScene::backToEditor()
{
    // The editor reopens on the same stage object that was being played.
    EditorSceneData* data = EditorSceneData::create(getData()->getStageData());
    if (data == nullptr) {
        return;
    }
    // Without this the editor would lose the fact that the stage differs from its stored version.
    data->setEdited(getData()->isEdited());
    EditorScene* editor = EditorScene::create(data);
    if (editor == nullptr) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::TRANSITION);
    zf::core::SceneManager::getInstance()->replaceScene(
        editor, zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, EDITOR_TRANSITION_SECONDS));
}

void CraftGameScene::backToHub()
{
    // A stage played from ONE_BUILDER returns to that builder's list; all other folders return to
    // STAGE_SELECT. The stage's index tells the hub which stage to show.
    const Folder::Type folder = getData()->getFolderType();
    const LevelSelect::Mode mode = folder == Folder::ONE_BUILDER ? LevelSelect::BUILDER_STAGES : LevelSelect::STAGE_SELECT;
    LevelSelectScene* hub =
        LevelSelectScene::create(LevelSelectSceneData::create(folder, mode, getData()->getStageData()->getIndex()));
    if (hub == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, zf::core::SceneTransitionData(BACK_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnBack::create(duration, scene));
        }));
}
