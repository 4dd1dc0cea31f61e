/*
 * Fetches a builder's stages under the loading overlay, then opens the builder's board. Closing
 * the board closes the popup and tells the caller, while choosing the stages replaces the scene
 * with the hub. Fetching first means that the request for the stages has been answered before the
 * hub can be opened on them.
 */
#include "select/standin/CraftUserInformationPopupProcedure.h"

#include "app/PopupManager.h"
#include "app/TransitionCardTurnOver.h"
#include "core/SceneManager.h"
#include "core/SceneTransitionData.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/standin/CraftUserInformationPopup.h"
#include "craft/service/StageCraftManager.h"
#include "ui/LoadingManager.h"

namespace {

void openBuilderStages(CraftUserInformationPopup* popup)
{
    // A default index is passed because no particular stage has been chosen yet.
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES, stage::Index()));
    // If the hub cannot be made, the popup stays open and can still be closed.
    if (hub == nullptr) {
        return;
    }
    // The card turn grows from the popup's box, so the box is read while the popup is still there.
    TransitionCardTurnOver::setRect(popup->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, zf::core::SceneTransitionData(CraftUserInformationPopupProcedure::HUB_TRANSITION_SECONDS,
                                           [](float duration, platform::Scene* scene) {
                                               return static_cast<platform::TransitionScene*>(
                                                   TransitionCardTurnOver::create(duration, scene));
                                           }));
}

} // namespace

void CraftUserInformationPopupProcedure::process(const player::Information& builder, const CloseCallback& onClose)
{
    LoadingManager::getInstance()->startLoading();
    // The builder is captured by value: the caller's reference may belong to a popup that is gone
    // when the answer arrives. The validation result is not looked at, so the board opens after a
    // failed fetch too.
    StageCraftManager::getInstance()->getRemoteUserStages(builder.userId, [builder, onClose](craft::ValidationResult) {
        LoadingManager::getInstance()->stopLoading();
        PopupManager::getInstance()->open(
            CraftUserInformationPopup::create(builder,
                                              [onClose](CraftUserInformationPopup* popup,
                                                        CraftUserInformationPopup::Choice choice) {
                                                  if (choice == craft_user_information::STAGES) {
                                                      // This path neither closes the popup nor calls
                                                      // onClose; the scene change takes over.
                                                      openBuilderStages(popup);
                                                      return;
                                                  }
                                                  PopupManager::getInstance()->close(popup);
                                                  // Callers may pass null when they need no notice, as
                                                  // the stage detail procedure does.
                                                  if (onClose) {
                                                      onClose();
                                                  }
                                              }),
            nullptr);
    }, 0);
}
