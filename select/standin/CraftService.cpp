#include "select/standin/CraftService.h"

#include "core/ServiceFailureResponse.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "select/standin/ServiceCraftStageDeleteRequest.h"
#include "select/standin/ServiceCraftStageDeleteResponse.h"
#include "select/standin/ServiceCraftStageFavoriteRequest.h"
#include "select/standin/ServiceCraftStageFavoriteResponse.h"
#include "select/standin/StageCraftManager.h"

namespace {

// The request stays alive until its answer has run.
template <typename Request, typename Response>
void answerLater(Request* request, std::function<void(Response*)> onSuccess, CraftService::FailureCallback onFailure)
{
    const bool available = request != nullptr && StageCraftManager::getInstance()->isServiceAvailable();
    if (request != nullptr) {
        request->retain();
    }
    platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [request, available, onSuccess, onFailure]() {
            if (available) {
                if (onSuccess) {
                    onSuccess(Response::create());
                }
            } else if (onFailure) {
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
