/*
 * Builds the detail request from a stage id, given directly or read from a cached JSON; both ways
 * go through the first create method.
 */
#pragma once

#include "craft/service/StageIdRequest.h"

// "v1/craft/stage/detail": one stage by its id, with the player's like and favourite when signed in.
class ServiceCraftStageDetailRequest : public StageIdRequest {
public:
    static ServiceCraftStageDetailRequest* create(const std::string& stageId)
    {
        return createFrom<ServiceCraftStageDetailRequest>(stageId);
    }
    static ServiceCraftStageDetailRequest* create(const rapidjson::Value& json)
    {
        return create(stageIdFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_DETAIL; }

private:
    friend class CraftRequest;
    // The player's id is not required, unlike for a deletion: the answer needs it only for the
    // like and favourite flags.
    ServiceCraftStageDetailRequest() : StageIdRequest(PlayerIdRule::SENT_WHEN_KNOWN) {}

    bool initWithValues(const std::string& stageId) { return initWithStage("v1/craft/stage/detail", stageId); }
};
