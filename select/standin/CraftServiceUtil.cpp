/*
 * Turns a toggle's new state into a service call and reduces the outcome to DONE or ERROR. A like
 * is answered here from the service's availability, without a request object, while a favourite
 * goes through CraftService with the loading overlay around it.
 */
#include "select/standin/CraftServiceUtil.h"

#include "app/AlertManager.h"
#include "app/NetworkErrorAlertLayer.h"
#include "select/standin/CraftService.h"
#include "select/standin/ServiceCraftStageFavoriteRequest.h"
#include "select/standin/StageCraftManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "ui/LoadingManager.h"

void CraftServiceUtil::requestLikeAPI(toggle::state state, const std::string& /*stageId*/, Callback callback)
{
    if (state != toggle::FIRST) {
        return;
    }
    // Read before queuing, so the answer reflects the moment of the touch.
    const bool available = StageCraftManager::getInstance()->isServiceAvailable();
    platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread([available, callback]() {
        if (callback) {
            callback(available ? craft::response::DONE : craft::response::ERROR);
        }
    });
}

void CraftServiceUtil::requestFavAPI(toggle::state state, const std::string& stageId, Callback callback)
{
    // A null request needs no check here: postStageFavorite answers it through the failure
    // callback.
    auto* request = ServiceCraftStageFavoriteRequest::create(
        stageId, state == toggle::FIRST ? ServiceCraftStageFavoriteRequest::ADD : ServiceCraftStageFavoriteRequest::REMOVE);
    // Must be balanced by one stopLoading; both callbacks do it, and just one of them runs.
    LoadingManager::getInstance()->startLoading();
    CraftService::postStageFavorite(
        request,
        [callback](ServiceCraftStageFavoriteResponse*) {
            LoadingManager::getInstance()->stopLoading();
            if (callback) {
                callback(craft::response::DONE);
            }
        },
        [callback](zf::core::ServiceFailureResponse*) {
            // The overlay is taken down before the alert opens and before the caller is told.
            LoadingManager::getInstance()->stopLoading();
            AlertManager::getInstance()->alert(NetworkErrorAlertLayer::create());
            if (callback) {
                callback(craft::response::ERROR);
            }
        });
}
