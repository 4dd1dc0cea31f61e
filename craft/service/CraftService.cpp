/*
 * Sends the user-stage requests and turns each raw answer into a typed one. Every public call is a
 * thin front for send(), which hands the request to PlinkoraService with two handlers. A body goes
 * through Response::create(); the result reaches onSuccess, or fail() is called when it is null. A
 * failure code goes straight to fail(), so both kinds of failure reach the caller as a
 * ServiceFailureResponse.
 */
#include "craft/service/CraftService.h"

#include "core/web/ServiceFailureResponse.h"
#include "craft/service/api/ServiceCraftDifficultyAreasRequest.h"
#include "craft/service/api/ServiceCraftDifficultyAreasResponse.h"
#include "craft/service/api/ServiceCraftStageDeleteRequest.h"
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"
#include "craft/service/api/ServiceCraftStageDetailRequest.h"
#include "craft/service/api/ServiceCraftStageDetailResponse.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesRequest.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesResponse.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "craft/service/api/ServiceCraftStageLikeRequest.h"
#include "craft/service/api/ServiceCraftStageLikeResponse.h"
#include "craft/service/api/ServiceCraftStagePickupsRequest.h"
#include "craft/service/api/ServiceCraftStagePickupsResponse.h"
#include "craft/service/api/ServiceCraftStageSaveRequest.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesResponse.h"
#include "craft/service/api/ServiceCraftStageSelfStagesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfStagesResponse.h"
#include "craft/service/api/ServiceCraftStageStagesRequest.h"
#include "craft/service/api/ServiceCraftStageStagesResponse.h"
#include "craft/service/api/ServiceCraftStageUserStagesRequest.h"
#include "craft/service/api/ServiceCraftStageUserStagesResponse.h"
#include "craft/service/api/ServiceCraftTrendAreasRequest.h"
#include "craft/service/api/ServiceCraftTrendAreasResponse.h"
#include "craft/service/api/ServiceCraftUserDetailRequest.h"
#include "craft/service/api/ServiceCraftUserDetailResponse.h"
#include "craft/service/api/ServiceCraftUserPopularLikeRequest.h"
#include "craft/service/api/ServiceCraftUserPopularLikeResponse.h"
#include "player/web/PlinkoraService.h"

#include <utility>
#include <vector>

namespace {

using zf::core::ServiceFailureResponse;

// The one place where a code becomes a ServiceFailureResponse. With an empty callback no object is
// made and the failure is dropped.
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
    // onFailure is copied into both handlers because either may need it: the first for a body that
    // cannot be read, the second for a failure code.
    PlinkoraService::request(
        request,
        [onSuccess, onFailure](const std::vector<char>& body) {
            // The body is read even when onSuccess is empty, so an unreadable answer still reaches
            // onFailure. CraftResponse::createFrom() gives autoreleased objects, so a callback
            // that keeps one has to retain it.
            Response* response = Response::create(body);
            // A 2xx answer can still fail: a body that deciphers to [] is JSON but no object, so
            // CraftResponse::initWithJson() refuses it and the caller gets UNREADABLE_BODY, not
            // the HTTP status.
            if (response == nullptr) {
                fail(onFailure, ServiceFailureResponse::UNREADABLE_BODY);
            } else if (onSuccess) {
                onSuccess(response);
            }
        },
        [onFailure](int code) { fail(onFailure, code); });
}

} // namespace

// The answer class is not named in the call to send(): it is deduced from the type of onSuccess.
// That parameter alone decides whose create() reads the body, here and in the calls below, so a
// wrong response class would compile and then misread the answer.
void CraftService::findStages(ServiceCraftStageStagesRequest* request,
                              Callback<ServiceCraftStageStagesResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

// No null check is made in these calls: a null request stays null as it becomes a PlinkoraRequest
// pointer, and is passed on for PlinkoraService to answer.
void CraftService::findDifficultyStages(ServiceCraftStageDifficultyStagesRequest* request,
                                        Callback<ServiceCraftStageDifficultyStagesResponse> onSuccess,
                                        FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

// The callbacks come by value and are moved on, since this call has no use for them after send().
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

// CraftRequestRebuilder can make this request again from JSON, but the callbacks are no part of
// that JSON; they belong to this call alone.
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

// One call serves both adding and removing a like; the request's type tells which.
void CraftService::postStageLike(ServiceCraftStageLikeRequest* request,
                                 Callback<ServiceCraftStageLikeResponse> onSuccess, FailureCallback onFailure)
{
    send(request, std::move(onSuccess), std::move(onFailure));
}

// As with likes, the request's type decides between adding and removing a favourite.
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

// Like the other calls, this needs the full request class included above: only that shows the
// compiler that the pointer converts to PlinkoraRequest.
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
