/*
 * Answers the service calls locally from the state of StageCraftManager. Each call works out its
 * outcome at once, then queues a function on the engine thread that runs the matching callback.
 * Delete and favourite share answerLater, while findStageDetail also looks up the record or
 * failure to deliver. Callers can therefore rely on no callback running before the call itself has
 * returned.
 */
#include "select/standin/CraftService.h"

#include "core/ServiceFailureResponse.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "select/standin/ServiceCraftStageDeleteRequest.h"
#include "select/standin/ServiceCraftStageDetailRequest.h"
#include "select/standin/ServiceCraftStageDetailResponse.h"
#include "select/standin/ServiceCraftStageDeleteResponse.h"
#include "select/standin/ServiceCraftStageFavoriteRequest.h"
#include "select/standin/ServiceCraftStageFavoriteResponse.h"
#include "select/standin/StageCraftManager.h"

namespace {

// The request stays alive until its answer has run.
template <typename Request, typename Response>
void answerLater(Request* request, std::function<void(Response*)> onSuccess, CraftService::FailureCallback onFailure)
{
    // Availability is read now and captured, so a change before the queued function runs does not
    // alter this answer. A null request counts as unavailable.
    const bool available = request != nullptr && StageCraftManager::getInstance()->isServiceAvailable();
    if (request != nullptr) {
        // Paired with the release at the end of the queued function; without it an autoreleased
        // request could be gone by then.
        request->retain();
    }
    platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [request, available, onSuccess, onFailure]() {
            if (available) {
                if (onSuccess) {
                    onSuccess(Response::create());
                }
            } else if (onFailure) {
                // Status 0 means that the service was unavailable; NO_REQUEST tells the caller
                // that the request itself was null.
                onFailure(zf::core::ServiceFailureResponse::create(request != nullptr
                                                                       ? 0
                                                                       : zf::core::ServiceFailureResponse::NO_REQUEST));
            }
            if (request != nullptr) {
                request->release();
            }
        });
}

} // namespace

void CraftService::postStageDelete(ServiceCraftStageDeleteRequest* request,
                                   std::function<void(ServiceCraftStageDeleteResponse*)> onSuccess,
                                   FailureCallback onFailure)
{
    answerLater(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::postStageFavorite(ServiceCraftStageFavoriteRequest* request,
                                     std::function<void(ServiceCraftStageFavoriteResponse*)> onSuccess,
                                     FailureCallback onFailure)
{
    answerLater(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findStageDetail(ServiceCraftStageDetailRequest* request,
                                   const std::function<void(ServiceCraftStageDetailResponse*)>& onSuccess,
                                   const FailureCallback& onFailure)
{
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    // The id is copied out here, so the queued function does not need the request and nothing has
    // to be retained.
    const std::string stageId = request != nullptr ? request->getStageId() : std::string();
    // With the service available and a served failure of 404, answered is false and onFailure gets
    // 404. With the service unavailable the lookup is skipped and onFailure gets 0.
    const int failure = !catalogue->isServiceAvailable() ? 0 : catalogue->getServedDetailFailure(stageId);
    // A null request never succeeds, even when no failure is served.
    const bool answered = request != nullptr && catalogue->isServiceAvailable() && failure == 0;
    // Held by value, so the queued function delivers the record as it was at the time of the call.
    const stage::remote::Information stage = catalogue->getServedDetail(stageId);
    platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [answered, failure, stage, onSuccess, onFailure] {
            if (answered) {
                if (onSuccess) {
                    onSuccess(ServiceCraftStageDetailResponse::create(stage));
                }
            } else if (onFailure) {
                onFailure(zf::core::ServiceFailureResponse::create(failure));
            }
        });
}
