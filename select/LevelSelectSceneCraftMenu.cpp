/*
 * Carries out the craft menu's add and delete buttons and the removal of own stages and
 * favourites. A removal is a chain of callbacks: confirmation, service request, taking the card
 * out of its cell, then updating the list and the browser. The card leaves the screen only after
 * the service has confirmed. Between steps the player may leave the hub, so callbacks that use it
 * test the lifetime token first, while the loading display is stopped whatever the hub's state.
 */
#include "select/LevelSelectScene.h"

#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionData.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/CraftTemplateSelectSceneData.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/play/CancelFavoriteConfirmPopup.h"
#include "craft/play/DeleteStageConfirmPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "craft/service/CraftResponseStatus.h"
#include "craft/service/CraftService.h"
#include "craft/service/StageCraftManager.h"
#include "craft/service/api/ServiceCraftStageDeleteRequest.h"
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "player/data/UserDataManager.h"
#include "select/CraftSelectMenuLayer.h"
#include "select/LevelSelectSceneHelpers.h"
#include "select/StageSelectLayer.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "ui/LevelCard.h"
#include "ui/loading/LoadingManager.h"

#include <algorithm>

namespace {

void showNetworkError()
{
    PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
}

} // namespace

void LevelSelectScene::onDeleteButtonTouched()
{
    // The same button enters and leaves removal mode, so a caller that wants the mode on has to
    // check isRemovable() first.
    _stageSelectLayer->setRemovable(!_stageSelectLayer->isRemovable());
}

void LevelSelectScene::onAddButtonTouched()
{
    // The tutorial goes before the limit: while it is needed, the button neither counts stages nor
    // opens the template picker.
    if (CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        CraftTutorialManager::getInstance()->openTutorialStartPopup(this);
        return;
    }
    // Reaching the limit is enough to stop: with a limit of 5, a fourth stage still lets the
    // picker open and a fifth brings up the popup.
    if (StageCraftManager::getInstance()->getStageNum(Folder::MYSTAGE) >=
        UserDataManager::getInstance()->getStageCreationLimit()) {
        const std::weak_ptr<int> alive = lifetime();
        PopupManager::getInstance()->open(
            LimitCreateStagePopup::create(_stageSelectLayer->getMode(),
                                          [this, alive](LimitCreateStagePopup::ActionType action) {
                                              // Choosing delete turns removal mode on. Without the
                                              // isRemovable() test, a mode that was already on
                                              // would be switched off by the toggle.
                                              if (isShown(alive, this) && action == LimitCreateStagePopup::DELETE &&
                                                  !_stageSelectLayer->isRemovable()) {
                                                  onDeleteButtonTouched();
                                              }
                                          }),
            nullptr);
        return;
    }
    CraftTemplateSelectScene* picker = CraftTemplateSelectScene::create(CraftTemplateSelectSceneData::create());
    if (picker == nullptr) {
        return;
    }
    // The rectangle has to be set before the scene is replaced, since the factory below passes on
    // just the duration and the scene.
    TransitionCardTurnOver::setRect(getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        picker, zf::core::SceneTransitionData(TEMPLATE_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnOver::create(duration, scene));
        }));
}

bool LevelSelectScene::stepBackFromEmptyCell(StageTableCell* cell)
{
    // A cell that still has cards keeps the focus where it is.
    if (!cell->getStageCards().empty()) {
        return true;
    }
    StageTable* table = _stageSelectLayer->getStageTable();
    const int focused = table->getFocusIdx();
    // Index 0 has no cell before it, and a negative index has no focus to move. Otherwise the
    // focus goes back by one, from 3 to 2 for example.
    if (focused < 1) {
        _craftMenu->hideDeleteButton(true);
        return false;
    }
    table->focus(focused - 1);
    return true;
}

void LevelSelectScene::removeStage(StageTableCell* cell, LevelCard* card)
{
    // The confirmation, the request and the card's removal all finish after this method returns,
    // so the cell and the card are held by the callbacks that use them.
    const std::shared_ptr<StageTableCell> heldCell = platform::retainedHandle(cell);
    const std::shared_ptr<LevelCard> heldCard = platform::retainedHandle(card);
    const std::weak_ptr<int> alive = lifetime();
    // Copied rather than referenced, because the popup and the request use the record later,
    // independently of the card's stage data.
    const stage::remote::Information record = card->getStageData()->getRemoteInformation();
    // Runs once the new list has arrived. If the first cell was emptied, the browser shows the top
    // view for own stages; in the other cases it reloads at the focus chosen by
    // stepBackFromEmptyCell().
    auto afterReload = [this, heldCell, alive] {
        if (!isShown(alive, this)) {
            return;
        }
        if (!stepBackFromEmptyCell(heldCell.get())) {
            _stageSelectLayer->showMyStageTop();
            return;
        }
        _stageSelectLayer->reload();
    };
    auto onDeleted = [this, heldCell, heldCard, alive, record, afterReload](ServiceCraftStageDeleteResponse* response) {
        // Comes before the hub test: the loading display belongs to a shared manager and would
        // otherwise stay up after the player has left.
        LoadingManager::getInstance()->stopLoading();
        if (!isShown(alive, this)) {
            return;
        }
        // Only a confirmed delete takes the stage away.
        if (!response->getResult()) {
            showNetworkError();
            return;
        }
        UserDataManager* player = UserDataManager::getInstance();
        // The clamp keeps the count from going below zero: 3 becomes 2, and 0 stays 0.
        player->setPublishingStageCount(std::max(0, player->getPublishingStageCount() - 1));
        player->saveUserData();
        // The list is fetched only from this callback, after the cell has given up the card, so
        // the later test for an empty cell sees the new state.
        heldCell->removeLevelCard(heldCard.get(), Folder::MYSTAGE, [this, alive, afterReload] {
            if (!isShown(alive, this)) {
                return;
            }
            // The browser's reload stays silent on a failure; here the player is told.
            LoadingManager::getInstance()->startLoading();
            StageCraftManager::getInstance()->getRemoteStages(Folder::MYSTAGE,
                                                              [afterReload](craft::ValidationResult result) {
                                                                  // This callback holds no direct use of the hub;
                                                                  // afterReload makes its own lifetime test.
                                                                  LoadingManager::getInstance()->stopLoading();
                                                                  if (StageCraftManager::isRequestSuccess(result)) {
                                                                      afterReload();
                                                                  } else {
                                                                      showNetworkError();
                                                                  }
                                                              });
        });
    };
    PopupManager::getInstance()->open(
        DeleteStageConfirmPopup::create(
            record,
            [record, onDeleted](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
                // The popup closes on either choice, and only ALLOW goes on to the request.
                PopupManager::getInstance()->close(popup);
                if (choice != CraftConfirmPopup::ALLOW) {
                    return;
                }
                LoadingManager::getInstance()->startLoading();
                // A transport failure reaches the second handler, which captures nothing and so
                // needs no lifetime test. A refusal by the service arrives in onDeleted instead.
                CraftService::postStageDelete(ServiceCraftStageDeleteRequest::create(record.stageId), onDeleted,
                                              [](zf::core::ServiceFailureResponse*) {
                                                  LoadingManager::getInstance()->stopLoading();
                                                  showNetworkError();
                                              });
            }),
        nullptr);
}

// Follows the same chain as removeStage(), but does not fetch the list again: the catalogue is
// corrected locally once the card has left its cell.
void LevelSelectScene::cancelFavorite(StageTableCell* cell, LevelCard* card)
{
    const std::shared_ptr<StageTableCell> heldCell = platform::retainedHandle(cell);
    const std::shared_ptr<LevelCard> heldCard = platform::retainedHandle(card);
    const std::weak_ptr<int> alive = lifetime();
    const stage::remote::Information record = card->getStageData()->getRemoteInformation();
    auto onRemoved = [this, heldCell, heldCard, alive, record](ServiceCraftStageFavoriteResponse* response) {
        LoadingManager::getInstance()->stopLoading();
        if (!isShown(alive, this)) {
            return;
        }
        // Only status 0 says the favourite is gone.
        if (response->getStatus() != craft::response::DONE) {
            showNetworkError();
            return;
        }
        heldCell->removeLevelCard(heldCard.get(), Folder::FAVORITE, [this, heldCell, heldCard, alive, record] {
            if (!isShown(alive, this)) {
                return;
            }
            StageCraftManager* catalogue = StageCraftManager::getInstance();
            // The record and the offset change together, and both before the browser reloads, so
            // that the reload works from the shortened list.
            catalogue->removeStage(record, Folder::FAVORITE);
            catalogue->decrementOffset(Folder::FAVORITE);
            // When the first cell is emptied there is no reload; stepBackFromEmptyCell() has
            // already hidden the delete button.
            if (stepBackFromEmptyCell(heldCell.get())) {
                _stageSelectLayer->reload();
            }
        });
    };
    PopupManager::getInstance()->open(
        CancelFavoriteConfirmPopup::create(
            record,
            [record, onRemoved](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
                PopupManager::getInstance()->close(popup);
                if (choice != CraftConfirmPopup::ALLOW) {
                    return;
                }
                LoadingManager::getInstance()->startLoading();
                // As with a delete, a failed transport and a refused request take separate paths,
                // and both leave the card in place and show the network error.
                CraftService::postStageFavorite(
                    ServiceCraftStageFavoriteRequest::create(record.stageId, ServiceCraftStageFavoriteRequest::REMOVE),
                    onRemoved, [](zf::core::ServiceFailureResponse*) {
                        LoadingManager::getInstance()->stopLoading();
                        showNetworkError();
                    });
            }),
        nullptr);
}
