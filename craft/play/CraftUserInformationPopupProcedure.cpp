/*
 * Runs the builder popup from request to scene change. The stages are requested first, because the
 * popup reads them from the stage manager while it is being created. Its one choice then closes
 * the popup and replaces the scene with the level select scene opened on the same builder folder.
 */
#include "craft/play/CraftUserInformationPopupProcedure.h"

#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/scene/SceneManager.h"
#include "craft/play/CraftSceneChange.h"
#include "craft/service/StageCraftManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "ui/loading/LoadingManager.h"

namespace {

void onChoice(CraftUserInformationPopup* popup, CraftUserInformationPopup::Choice choice)
{
    // Taken before closing, while the popup is still in place; the card transition receives this
    // rectangle before it is created below.
    const platform::Rect popupBox = popup->getBoundingBox();
    PopupManager::getInstance()->close(popup);
    if (choice != CraftUserInformationPopup::SHOW) {
        return;
    }
    TransitionCardTurnOver::setRect(popupBox);
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES, stage::Index(0, 0)));
    // The popup is already closed here, so the player stays on the current scene.
    if (hub == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        hub,
        CraftSceneChange::card<TransitionCardTurnOver>(CraftUserInformationPopupProcedure::HUB_TRANSITION_SECONDS));
}

} // namespace

void CraftUserInformationPopupProcedure::process(const player::Information& builder,
                                                 const CraftUserInformationPopup::ChoiceCallback&)
{
    LoadingManager::getInstance()->startLoading();
    StageCraftManager::getInstance()->getRemoteUserStages(
        builder.userId,
        [builder](craft::ValidationResult result) {
            // Stops the overlay before the result is examined, so success and failure both clear
            // it.
            LoadingManager::getInstance()->stopLoading();
            if (!StageCraftManager::isRequestSuccess(result)) {
                PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
                return;
            }
            PopupManager::getInstance()->open(CraftUserInformationPopup::create(builder, onChoice), nullptr);
        },
        0);
}
