/*
 * Pairs each user-stage request class with the one response class its answer is read into, as
 * static calls that share one shape: request, success callback, failure callback. The classes are
 * only declared, not included, so a caller includes just the api headers of the calls it makes.
 * Nothing is kept here between calls.
 */
#pragma once

#include <functional>

namespace zf {
namespace core {
// A declaration is enough, as the callbacks pass this class only by pointer; a callback that looks
// into the failure needs its full header.
class ServiceFailureResponse;
} // namespace core
} // namespace zf
// A new call needs its request and response declared here and their headers included in
// CraftService.cpp, where the pointer conversion and create() need the full classes.
class ServiceCraftStageStagesRequest;
class ServiceCraftStageStagesResponse;
class ServiceCraftStageDifficultyStagesRequest;
class ServiceCraftStageDifficultyStagesResponse;
class ServiceCraftStageSelfStagesRequest;
class ServiceCraftStageSelfStagesResponse;
class ServiceCraftStageSelfFavoritesRequest;
class ServiceCraftStageSelfFavoritesResponse;
class ServiceCraftStageDetailRequest;
class ServiceCraftStageDetailResponse;
class ServiceCraftStageSaveRequest;
class ServiceCraftStageSaveResponse;
class ServiceCraftStageDeleteRequest;
class ServiceCraftStageDeleteResponse;
class ServiceCraftStageLikeRequest;
class ServiceCraftStageLikeResponse;
class ServiceCraftStageFavoriteRequest;
class ServiceCraftStageFavoriteResponse;
class ServiceCraftStagePickupsRequest;
class ServiceCraftStagePickupsResponse;
class ServiceCraftStageUserStagesRequest;
class ServiceCraftStageUserStagesResponse;
class ServiceCraftUserDetailRequest;
class ServiceCraftUserDetailResponse;
class ServiceCraftUserPopularLikeRequest;
class ServiceCraftUserPopularLikeResponse;
class ServiceCraftTrendAreasRequest;
class ServiceCraftTrendAreasResponse;
class ServiceCraftDifficultyAreasRequest;
class ServiceCraftDifficultyAreasResponse;

// The calls of the user-stage web API. Each sends its request and returns at once; then
// exactly one callback runs on the engine thread (an empty one is skipped): onSuccess
// with the answer of a 2xx status, else onFailure with the HTTP status, 0 or less when
// no answer came, -1 for a 2xx body that is no JSON object, or -2 at once when the
// request is null (it could not be made).
class CraftService {
public:
    // Callbacks are typed by answer, so a handler written for one response class cannot be given
    // to a call that answers with an unrelated one.
    template <typename Response>
    using Callback = std::function<void(Response*)>;
    using FailureCallback = std::function<void(zf::core::ServiceFailureResponse*)>;

    CraftService() = delete;

    static void findStages(ServiceCraftStageStagesRequest* request, Callback<ServiceCraftStageStagesResponse> onSuccess,
                           FailureCallback onFailure);
    // The stage requests of a difficulty area take their "difficulty_type" from
    // craft::challenge::Type, which runs from 1 for MANIAC to 5 for EASY.
    static void findDifficultyStages(ServiceCraftStageDifficultyStagesRequest* request,
                                     Callback<ServiceCraftStageDifficultyStagesResponse> onSuccess,
                                     FailureCallback onFailure);
    static void findSelfStages(ServiceCraftStageSelfStagesRequest* request,
                               Callback<ServiceCraftStageSelfStagesResponse> onSuccess, FailureCallback onFailure);
    static void findSelfFavorites(ServiceCraftStageSelfFavoritesRequest* request,
                                  Callback<ServiceCraftStageSelfFavoritesResponse> onSuccess,
                                  FailureCallback onFailure);
    static void findStageDetail(ServiceCraftStageDetailRequest* request,
                                Callback<ServiceCraftStageDetailResponse> onSuccess, FailureCallback onFailure);
    // Even with both callbacks empty the save is handed on for sending; a caller that must know
    // how it ended passes both.
    static void postStageSave(ServiceCraftStageSaveRequest* request, Callback<ServiceCraftStageSaveResponse> onSuccess,
                              FailureCallback onFailure);
    static void postStageDelete(ServiceCraftStageDeleteRequest* request,
                                Callback<ServiceCraftStageDeleteResponse> onSuccess, FailureCallback onFailure);
    // The request carries whether the like is added or removed, so there is no second call for
    // taking it back. onSuccess only says that an answer was read: craft::response::Status lists
    // what that answer may say, ERROR and NOT_EXIST included.
    static void postStageLike(ServiceCraftStageLikeRequest* request, Callback<ServiceCraftStageLikeResponse> onSuccess,
                              FailureCallback onFailure);
    // Works as postStageLike() does, for the favourite toggle.
    static void postStageFavorite(ServiceCraftStageFavoriteRequest* request,
                                  Callback<ServiceCraftStageFavoriteResponse> onSuccess, FailureCallback onFailure);
    static void findStagePickups(ServiceCraftStagePickupsRequest* request,
                                 Callback<ServiceCraftStagePickupsResponse> onSuccess, FailureCallback onFailure);
    static void findUserStages(ServiceCraftStageUserStagesRequest* request,
                               Callback<ServiceCraftStageUserStagesResponse> onSuccess, FailureCallback onFailure);
    static void findUserDetail(ServiceCraftUserDetailRequest* request,
                               Callback<ServiceCraftUserDetailResponse> onSuccess, FailureCallback onFailure);
    // The request goes by another name elsewhere: CraftRequestRebuilder registers it as
    // CRAFT_USER_POPULAR_LIKE.
    static void findPopularUsers(ServiceCraftUserPopularLikeRequest* request,
                                 Callback<ServiceCraftUserPopularLikeResponse> onSuccess, FailureCallback onFailure);
    static void findTrendAreas(ServiceCraftTrendAreasRequest* request,
                               Callback<ServiceCraftTrendAreasResponse> onSuccess, FailureCallback onFailure);
    static void findDifficultyAreas(ServiceCraftDifficultyAreasRequest* request,
                                    Callback<ServiceCraftDifficultyAreasResponse> onSuccess, FailureCallback onFailure);
};
