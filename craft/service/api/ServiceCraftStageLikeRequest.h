#pragma once

#include "craft/service/StageReviewRequest.h"

// "v1/craft/stage/like/add" or "/delete": the player likes a stage or takes the like back.
class ServiceCraftStageLikeRequest : public StageReviewRequest {
public:
    static ServiceCraftStageLikeRequest* create(const std::string& stageId, Type type)
    {
        return createFrom<ServiceCraftStageLikeRequest>(stageId, type);
    }
    // The type comes from the cached request's kind.
    static ServiceCraftStageLikeRequest* create(const rapidjson::Value& json, Type type)
    {
        return create(stageIdFromJson(json), type);
    }

private:
    friend class CraftRequest;
    ServiceCraftStageLikeRequest()
        : StageReviewRequest("v1/craft/stage/like/", service::request::CRAFT_STAGE_LIKE_ADD,
                             service::request::CRAFT_STAGE_LIKE_DELETE)
    {
    }
};
