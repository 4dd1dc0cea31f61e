/*
 * Configures the shared stage list request for a list that can be asked for without a player id,
 * which is sent when known. Term, sort, offset and limit select the stages.
 */
#pragma once

#include "craft/service/StageListRequest.h"

// "v1/craft/stage/stages": the newest stages, or the stages of one hot area.
class ServiceCraftStageStagesRequest : public StageListRequest {
public:
    static ServiceCraftStageStagesRequest* create(int termType, int sort, int offset, int limit)
    {
        // The order must match Values: two unused lead places, then term, sort, offset and limit.
        return createFrom<ServiceCraftStageStagesRequest>(Values {0, std::string(), termType, sort, offset, limit});
    }
    static ServiceCraftStageStagesRequest* create(const rapidjson::Value& json)
    {
        return createFrom<ServiceCraftStageStagesRequest>(valuesFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_STAGES; }

private:
    friend class CraftRequest;
    ServiceCraftStageStagesRequest()
        : StageListRequest("v1/craft/stage/stages", PlayerIdRule::SENT_WHEN_KNOWN, Lead::NONE)
    {
    }
};
