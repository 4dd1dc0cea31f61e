/*
 * Replaces the running scene with a newly created title scene, handing the scene manager a
 * function that builds the transition around it.
 */
#include "menu/settings/TitleRestart.h"

#include "app/title/TitleScene.h"
#include "app/title/TitleSceneData.h"
#include "app/transition/TransitionCardTurnBack.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionData.h"

void TitleRestart::restart()
{
    TitleScene* title = TitleScene::create(TitleSceneData::create());
    // Without a title scene nothing is replaced and the current one goes on.
    if (title == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        title, zf::core::SceneTransitionData(TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnBack::create(duration, scene));
        }));
}
