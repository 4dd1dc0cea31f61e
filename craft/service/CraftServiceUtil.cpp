/*
 * Posts a like or a favourite change for one stage, logs the matching analytics event and hands
 * the outcome to the caller's callback. An answer and a failed call take separate paths: failureOf
 * builds the failure path for both requests, while each request reads its own answer. A favourite
 * change raises the loading overlay before sending, so both of its paths have to lower it again.
 */
#include "craft/service/CraftServiceUtil.h"

#include "app/common/AnalyticsUtil.h"
#include "app/popup/AlertManager.h"
#include "app/popup/NetworkErrorAlertLayer.h"
#include "app/popup/PopupManager.h"
#include "craft/play/CraftStageNotExistPopup.h"
#include "craft/service/CraftService.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "craft/service/api/ServiceCraftStageLikeRequest.h"
#include "craft/service/api/ServiceCraftStageLikeResponse.h"
#include "ui/loading/LoadingManager.h"

namespace {

// An empty callback is allowed here; calling an empty std::function would throw.
void report(const CraftServiceUtil::Callback& callback, int status)
{
    if (callback) {
        callback(static_cast<craft::response::Status>(status));
    }
}

// A call that got no usable answer: the player hears of it, the caller gets ERROR.
CraftService::FailureCallback failureOf(CraftServiceUtil::Callback callback, bool lowersOverlay)
{
    // The flag has to match what the sender did: the like raises no overlay and passes false.
    return [callback, lowersOverlay](zf::core::ServiceFailureResponse*) {
        if (lowersOverlay) {
            LoadingManager::getInstance()->stopLoading();
        }
        AlertManager::getInstance()->alert(NetworkErrorAlertLayer::create());
        report(callback, craft::response::ERROR);
    };
}

} // namespace

void CraftServiceUtil::requestLikeAPI(toggle::state state, const std::string& stageId, Callback callback)
{
    if (state != toggle::FIRST) {
        return;
    }
    // Sent before the request, so a like that later fails is logged too. The favourite logs once
    // an answer has come, whatever its status.
    AnalyticsUtil::sendEvent(analytics::event::craft::play::LIKED, stageId);
    CraftService::postStageLike(
        ServiceCraftStageLikeRequest::create(stageId, ServiceCraftStageLikeRequest::ADD),
        [callback](ServiceCraftStageLikeResponse* response) {
            // Any status but zero becomes ERROR, so NOT_EXIST is not told apart here and opens no
            // popup.
            report(callback, response->getStatus() ? craft::response::ERROR : craft::response::DONE);
        },
        failureOf(callback, false));
}

void CraftServiceUtil::requestFavAPI(toggle::state state, const std::string& stageId, Callback callback)
{
    LoadingManager::getInstance()->startLoading();
    CraftService::postStageFavorite(
        ServiceCraftStageFavoriteRequest::create(stageId,
                                                 state == toggle::FIRST ? ServiceCraftStageFavoriteRequest::ADD
                                                                        : ServiceCraftStageFavoriteRequest::REMOVE),
        [callback, stageId, state](ServiceCraftStageFavoriteResponse* response) {
            LoadingManager::getInstance()->stopLoading();
            AnalyticsUtil::sendEvent(state == toggle::FIRST ? analytics::event::craft::play::FAVORITED
                                                            : analytics::event::craft::play::UNFAVORITED,
                                     stageId);
            const int status = response->getStatus();
            if (status == craft::response::NOT_EXIST) {
                PopupManager::getInstance()->open(CraftStageNotExistPopup::create(nullptr), nullptr);
            } else if (status == craft::response::ERROR) {
                AlertManager::getInstance()->alert(NetworkErrorAlertLayer::create());
            }
            // Runs after the popup or alert has been requested, and passes the status on
            // unchanged.
            report(callback, status);
        },
        failureOf(callback, true));
}
