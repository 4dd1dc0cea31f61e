/*
 * Ties each user-stage request kind to a function that makes the request again from its JSON. Two
 * templates produce those functions: one for requests that need only their JSON, one for the like
 * and favourite requests, which must also be told whether they add or remove. registerAll() hands
 * them over kind by kind, so a kind without a line there gets no rebuilder from this class.
 */
#include "craft/service/CraftRequestRebuilder.h"

#include "craft/service/api/ServiceCraftDifficultyAreasRequest.h"
#include "craft/service/api/ServiceCraftStageDeleteRequest.h"
#include "craft/service/api/ServiceCraftStageDetailRequest.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesRequest.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageLikeRequest.h"
#include "craft/service/api/ServiceCraftStagePickupsRequest.h"
#include "craft/service/api/ServiceCraftStageSaveRequest.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfStagesRequest.h"
#include "craft/service/api/ServiceCraftStageStagesRequest.h"
#include "craft/service/api/ServiceCraftStageUserStagesRequest.h"
#include "craft/service/api/ServiceCraftTrendAreasRequest.h"
#include "craft/service/api/ServiceCraftUserDetailRequest.h"
#include "craft/service/api/ServiceCraftUserPopularLikeRequest.h"
#include "player/web/RequestFromJson.h"

namespace {

// Gives the create() of each class one common signature, with the result as the base pointer; a
// null from create() is passed on as it is.
template <typename Request>
PlinkoraRequest* rebuild(const rapidjson::Value& json)
{
    return Request::create(json);
}

// The type is a template argument because a rebuilder receives nothing but the JSON; each type
// thus becomes a function of its own.
template <typename Request, StageReviewRequest::Type TYPE>
PlinkoraRequest* rebuildReview(const rapidjson::Value& json)
{
    return Request::create(json, TYPE);
}

} // namespace

void CraftRequestRebuilder::registerAll()
{
    using namespace service::request;
    setRebuilder(CRAFT_DIFFICULTY_AREAS, &rebuild<ServiceCraftDifficultyAreasRequest>);
    setRebuilder(CRAFT_STAGE_DELETE, &rebuild<ServiceCraftStageDeleteRequest>);
    setRebuilder(CRAFT_STAGE_DETAIL, &rebuild<ServiceCraftStageDetailRequest>);
    setRebuilder(CRAFT_STAGE_DIFFICULTY_STAGES, &rebuild<ServiceCraftStageDifficultyStagesRequest>);
    // Adding and deleting are separate kinds of one request class, and only the type tells them
    // apart here, so a swapped type would turn a rebuilt add into a removal.
    setRebuilder(CRAFT_STAGE_FAVORITE_ADD, &rebuildReview<ServiceCraftStageFavoriteRequest, StageReviewRequest::ADD>);
    setRebuilder(CRAFT_STAGE_FAVORITE_DELETE,
                 &rebuildReview<ServiceCraftStageFavoriteRequest, StageReviewRequest::REMOVE>);
    setRebuilder(CRAFT_STAGE_LIKE_ADD, &rebuildReview<ServiceCraftStageLikeRequest, StageReviewRequest::ADD>);
    setRebuilder(CRAFT_STAGE_LIKE_DELETE, &rebuildReview<ServiceCraftStageLikeRequest, StageReviewRequest::REMOVE>);
    setRebuilder(CRAFT_STAGE_PICKUPS, &rebuild<ServiceCraftStagePickupsRequest>);
    setRebuilder(CRAFT_STAGE_SAVE, &rebuild<ServiceCraftStageSaveRequest>);
    setRebuilder(CRAFT_STAGE_SELF_FAVORITES, &rebuild<ServiceCraftStageSelfFavoritesRequest>);
    setRebuilder(CRAFT_STAGE_SELF_STAGES, &rebuild<ServiceCraftStageSelfStagesRequest>);
    setRebuilder(CRAFT_STAGE_STAGES, &rebuild<ServiceCraftStageStagesRequest>);
    setRebuilder(CRAFT_STAGE_USER_STAGES, &rebuild<ServiceCraftStageUserStagesRequest>);
    setRebuilder(CRAFT_TREND_AREAS, &rebuild<ServiceCraftTrendAreasRequest>);
    setRebuilder(CRAFT_USER_DETAIL, &rebuild<ServiceCraftUserDetailRequest>);
    setRebuilder(CRAFT_USER_POPULAR_LIKE, &rebuild<ServiceCraftUserPopularLikeRequest>);
}
