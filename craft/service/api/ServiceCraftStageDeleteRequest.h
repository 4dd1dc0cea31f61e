/*
 * Builds the delete request from a stage id; a cached JSON takes the same way once its "stage_id"
 * is read out.
 */
#pragma once

#include "craft/service/StageIdRequest.h"

// "v1/craft/stage/delete": deletes one of the player's own stages; needs the player's id.
class ServiceCraftStageDeleteRequest : public StageIdRequest {
public:
    static ServiceCraftStageDeleteRequest* create(const std::string& stageId)
    {
        return createFrom<ServiceCraftStageDeleteRequest>(stageId);
    }
    static ServiceCraftStageDeleteRequest* create(const rapidjson::Value& json)
    {
        // Without a string under "stage_id" the id passed on is empty.
        return create(stageIdFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_DELETE; }

private:
    // CraftRequest needs this to reach the private constructor and initWithValues.
    friend class CraftRequest;
    ServiceCraftStageDeleteRequest() : StageIdRequest(PlayerIdRule::REQUIRED) {}

    bool initWithValues(const std::string& stageId) { return initWithStage("v1/craft/stage/delete", stageId); }
};
