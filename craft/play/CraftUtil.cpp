/*
 * Checks a stage id from a link, fetches the stage and either starts it or explains why it can't
 * be played. Cheap local checks come before the request, and each path ends in one outcome passed
 * to the callback. BAD_STAGE_ID covers a malformed id, an answer without a structure and a refusal
 * by the service. The stage pointer is only passed along with SUCCESS.
 */
#include "craft/play/CraftUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardTurnBack.h"
#include "core/scene/SceneManager.h"
#include "core/web/ServiceFailureResponse.h"
#include "craft/play/CraftFailToStartStagePopupProcedure.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftSceneChange.h"
#include "craft/service/CraftService.h"
#include "craft/service/api/ServiceCraftStageDetailRequest.h"
#include "craft/service/api/ServiceCraftStageDetailResponse.h"
#include "game/scene/StageData.h"
#include "player/data/UserDataManager.h"
#include "ui/loading/LoadingManager.h"

namespace result = craft::deep_link::result;

namespace {

void report(const CraftUtil::AssessCallback& callback, const std::string& stageId, result::Type outcome,
            StageData* stage = nullptr)
{
    if (callback) {
        callback(stageId, outcome, stage);
    }
}

} // namespace

void CraftUtil::fetchAndAssess(const std::string& stageId, const AssessCallback& callback)
{
    // Cleared before the checks, so a rejected id is dropped too; a retry works from its own
    // captured copy.
    UserDefaultUtil::setStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID, "");
    // An empty id needs its own test, because find_first_not_of finds nothing in it and would let
    // it pass.
    if (stageId.empty() || stageId.find_first_not_of(ID_CHARACTERS) != std::string::npos) {
        report(callback, stageId, result::BAD_STAGE_ID);
        return;
    }
    // A beginner is turned away before the service is asked. Like the id check, this calls back
    // before the function returns.
    if (UserDataManager::getInstance()->isBeginner()) {
        report(callback, stageId, result::YET_BEGINNER);
        return;
    }
    CraftService::findStageDetail(
        ServiceCraftStageDetailRequest::create(stageId),
        [stageId, callback](ServiceCraftStageDetailResponse* response) {
            const stage::remote::Information stage = response->getRemoteInformation();
            // A successful answer can still lack a playable stage; an empty structure is treated
            // as an unknown id.
            if (stage.structure.empty()) {
                report(callback, stageId, result::BAD_STAGE_ID);
                return;
            }
            report(callback, stageId, result::SUCCESS, StageData::create(stage, stage::Index(0, 1)));
        },
        [stageId, callback](zf::core::ServiceFailureResponse* failure) {
            // No answer, or a service in trouble, may do better later; any other answer means no such stage.
            const int status = failure != nullptr ? failure->getStatusCode() : 0;
            const bool retryable = status <= 0 || status >= SERVER_ERROR_STATUS;
            report(callback, stageId, retryable ? result::NETWORK_ERROR : result::BAD_STAGE_ID);
        });
}

void CraftUtil::tryToPlayCraftStageWithStageId(const std::string& stageId, const OutcomeCallback& callback)
{
    // Must precede the fetch, as a local rejection runs the callback, and with it stopLoading,
    // immediately.
    LoadingManager::getInstance()->startLoading();
    fetchAndAssess(stageId, [callback](const std::string& id, result::Type outcome, StageData* stage) {
        LoadingManager::getInstance()->stopLoading();
        // Closes the open popups before the callback runs, so one opened by the callback or by the
        // failure branch below is not swept away.
        PopupManager::getInstance()->closeAll();
        if (callback) {
            callback(outcome);
        }
        if (outcome != result::SUCCESS) {
            CraftFailToStartStagePopupProcedure::process(
                outcome, [id](CraftFailToStartStagePopup*, CraftFailToStartStagePopup::Choice choice) {
                    if (choice == CraftFailToStartStagePopup::RETRY) {
                        // Repeats the whole path with the same id, checks included. The null
                        // callback means the caller hears only the first outcome.
                        tryToPlayCraftStageWithStageId(id, nullptr);
                    }
                });
            return;
        }
        CraftGameScene* play =
            CraftGameScene::create(CraftGameSceneData::create(stage, Folder::BASIC, craft::source::STAGE_LINK, false));
        if (play != nullptr) {
            zf::core::SceneManager::getInstance()->replaceScene(
                play, CraftSceneChange::card<TransitionCardTurnBack>(PLAY_TRANSITION_SECONDS));
        }
    });
}
