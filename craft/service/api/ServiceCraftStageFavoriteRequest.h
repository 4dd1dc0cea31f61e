#pragma once

#include "craft/service/StageReviewRequest.h"

// "v1/craft/stage/favorite/add" or "/delete": adds a stage to the player's favourites or removes it.
class ServiceCraftStageFavoriteRequest : public StageReviewRequest {
public:
    static ServiceCraftStageFavoriteRequest* create(const std::string& stageId, Type type)
    {
        return createFrom<ServiceCraftStageFavoriteRequest>(stageId, type);
    }
    // The type comes from the cached request's kind.
    static ServiceCraftStageFavoriteRequest* create(const rapidjson::Value& json, Type type)
    {
        return create(stageIdFromJson(json), type);
    }

private:
    friend class CraftRequest;
    ServiceCraftStageFavoriteRequest()
        : StageReviewRequest("v1/craft/stage/favorite/", service::request::CRAFT_STAGE_FAVORITE_ADD,
                             service::request::CRAFT_STAGE_FAVORITE_DELETE)
    {
    }
};
