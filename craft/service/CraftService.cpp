#include "craft/service/CraftService.h"

#include "core/ServiceFailureResponse.h"
#include "craft/service/ServiceCraftDifficultyAreasRequest.h"
#include "craft/service/ServiceCraftDifficultyAreasResponse.h"
#include "craft/service/ServiceCraftStageDeleteRequest.h"
#include "craft/service/ServiceCraftStageDeleteResponse.h"
#include "craft/service/ServiceCraftStageDetailRequest.h"
#include "craft/service/ServiceCraftStageDetailResponse.h"
#include "craft/service/ServiceCraftStageDifficultyStagesRequest.h"
#include "craft/service/ServiceCraftStageDifficultyStagesResponse.h"
#include "craft/service/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/ServiceCraftStageFavoriteResponse.h"
#include "craft/service/ServiceCraftStageLikeRequest.h"
#include "craft/service/ServiceCraftStageLikeResponse.h"
#include "craft/service/ServiceCraftStagePickupsRequest.h"
#include "craft/service/ServiceCraftStagePickupsResponse.h"
#include "craft/service/ServiceCraftStageSaveRequest.h"
#include "craft/service/ServiceCraftStageSaveResponse.h"
#include "craft/service/ServiceCraftStageSelfFavoritesRequest.h"
#include "craft/service/ServiceCraftStageSelfFavoritesResponse.h"
#include "craft/service/ServiceCraftStageSelfStagesRequest.h"
#include "craft/service/ServiceCraftStageSelfStagesResponse.h"
#include "craft/service/ServiceCraftStageStagesRequest.h"
#include "craft/service/ServiceCraftStageStagesResponse.h"
#include "craft/service/ServiceCraftStageUserStagesRequest.h"
#include "craft/service/ServiceCraftStageUserStagesResponse.h"
#include "craft/service/ServiceCraftTrendAreasRequest.h"
#include "craft/service/ServiceCraftTrendAreasResponse.h"
#include "craft/service/ServiceCraftUserDetailRequest.h"
#include "craft/service/ServiceCraftUserDetailResponse.h"
#include "craft/service/ServiceCraftUserPopularLikeRequest.h"
#include "craft/service/ServiceCraftUserPopularLikeResponse.h"
#include "player/PlinkoraService.h"

#include <utility>
#include <vector>

namespace {

using zf::core::ServiceFailureResponse;

void fail(const CraftService::FailureCallback& onFailure, int code)
{
    if (onFailure) {
        onFailure(ServiceFailureResponse::create(code));
    }
}

// The handlers keep their own copies of the callbacks.
template <typename Response>
void send(PlinkoraRequest* request, CraftService::Callback<Response> onSuccess, CraftService::FailureCallback onFailure)
{
    PlinkoraService::request(
        request,
        [onSuccess, onFailure](const std::vector<char>& body) {
            Response* response = Response::create(body);
            if (response == nullptr) {
                fail(onFailure, ServiceFailureResponse::UNREADABLE_BODY);
            } else if (onSuccess) {
                onSuccess(response);
            }
        },
        [onFailure](int code) { fail(onFailure, code); });
}

} // namespace

void CraftService::findStages(ServiceCraftStageStagesRequest* request,
                              Callback<ServiceCraftStageStagesResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findDifficultyStages(ServiceCraftStageDifficultyStagesRequest* request,
                                        Callback<ServiceCraftStageDifficultyStagesResponse> onSuccess,
                                        FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findSelfStages(ServiceCraftStageSelfStagesRequest* request,
                                  Callback<ServiceCraftStageSelfStagesResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findSelfFavorites(ServiceCraftStageSelfFavoritesRequest* request,
                                     Callback<ServiceCraftStageSelfFavoritesResponse> onSuccess,
                                     FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findStageDetail(ServiceCraftStageDetailRequest* request,
                                   Callback<ServiceCraftStageDetailResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::postStageSave(ServiceCraftStageSaveRequest* request,
                                 Callback<ServiceCraftStageSaveResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::postStageDelete(ServiceCraftStageDeleteRequest* request,
                                   Callback<ServiceCraftStageDeleteResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::postStageLike(ServiceCraftStageLikeRequest* request,
                                 Callback<ServiceCraftStageLikeResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::postStageFavorite(ServiceCraftStageFavoriteRequest* request,
                                     Callback<ServiceCraftStageFavoriteResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findStagePickups(ServiceCraftStagePickupsRequest* request,
                                    Callback<ServiceCraftStagePickupsResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findUserStages(ServiceCraftStageUserStagesRequest* request,
                                  Callback<ServiceCraftStageUserStagesResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findUserDetail(ServiceCraftUserDetailRequest* request,
                                  Callback<ServiceCraftUserDetailResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findPopularUsers(ServiceCraftUserPopularLikeRequest* request,
                                    Callback<ServiceCraftUserPopularLikeResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findTrendAreas(ServiceCraftTrendAreasRequest* request,
                                  Callback<ServiceCraftTrendAreasResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

void CraftService::findDifficultyAreas(ServiceCraftDifficultyAreasRequest* request,
                                       Callback<ServiceCraftDifficultyAreasResponse> onSuccess,
                                       FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}
