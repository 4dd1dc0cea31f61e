/*
 * Decides whether the tutorial is due and leads from its start popup to the template picker. The
 * decision rests on a stored flag, which is also set as soon as an own stage is found.
 */
#include "select/standin/CraftTutorialManager.h"

#include "app/PopupManager.h"
#include "app/TransitionCardTurnOver.h"
#include "app/UserDefaultUtil.h"
#include "core/SceneManager.h"
#include "core/SceneTransitionData.h"
#include "platform/scene/Director.h"
#include "select/standin/CraftTemplateSelectScene.h"
#include "select/standin/CraftTemplateSelectSceneData.h"
#include "craft/service/StageCraftManager.h"
#include "select/standin/StartCraftTutorialPopup.h"

bool CraftTutorialManager::isTutorialNeeded()
{
    if (UserDefaultUtil::getBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, false)) {
        return false;
    }
    if (StageCraftManager::getInstance()->getStageNum(Folder::MYSTAGE) > 0) {
        // Storing the flag makes the result lasting: a player who later deletes all own stages is
        // still not shown the tutorial.
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
        return false;
    }
    return true;
}

void CraftTutorialManager::openTutorialStartPopup(platform::Scene* scene)
{
    // The function runs when the popup reports back, so the picker is not created until then.
    PopupManager::getInstance()->open(StartCraftTutorialPopup::create([](platform::Ref*) {
        CraftTemplateSelectScene* picker = CraftTemplateSelectScene::create(CraftTemplateSelectSceneData::create());
        platform::Scene* running = platform::Director::getInstance()->getRunningScene();
        // Without a picker or a running scene the current scene simply stays.
        if (picker == nullptr || running == nullptr) {
            return;
        }
        // The card turn starts from the running scene's box; it is set before replaceScene, which
        // is given the function that creates the transition.
        TransitionCardTurnOver::setRect(running->getBoundingBox());
        zf::core::SceneManager::getInstance()->replaceScene(
            picker, zf::core::SceneTransitionData(TEMPLATE_TRANSITION_SECONDS, [](float duration, platform::Scene* s) {
                return static_cast<platform::TransitionScene*>(TransitionCardTurnOver::create(duration, s));
            }));
    }),
                                      scene);
}
