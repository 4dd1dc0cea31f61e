/*
 * Replaces the current scene with a newly created title scene through a card-turning transition,
 * built by the lambda from the duration and scene it is handed. If the title cannot be created,
 * nothing is replaced.
 */
#include "menu/TitleRestart.h"

#include "app/TitleScene.h"
#include "app/TitleSceneData.h"
#include "app/TransitionCardTurnBack.h"
#include "core/SceneManager.h"
#include "core/SceneTransitionData.h"

void TitleRestart::restart()
{
    TitleScene* title = TitleScene::create(TitleSceneData::create());
    if (title == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        title, zf::core::SceneTransitionData(TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnBack::create(duration, scene));
        }));
}
