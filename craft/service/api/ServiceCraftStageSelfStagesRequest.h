/*
 * Differs from a plain stage list request by its path and its required player id; the term, sort,
 * offset and limit go through the base class, from a caller or from JSON.
 */
#pragma once

#include "craft/service/StageListRequest.h"

// "v1/craft/stage/self/stages": the player's own stages; needs the player's id.
class ServiceCraftStageSelfStagesRequest : public StageListRequest {
public:
    static ServiceCraftStageSelfStagesRequest* create(int termType, int sort, int offset, int limit)
    {
        // No lead value belongs to this list, so the first two places hold 0 and an empty string.
        return createFrom<ServiceCraftStageSelfStagesRequest>(Values {0, std::string(), termType, sort, offset, limit});
    }
    static ServiceCraftStageSelfStagesRequest* create(const rapidjson::Value& json)
    {
        return createFrom<ServiceCraftStageSelfStagesRequest>(valuesFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_SELF_STAGES; }

private:
    friend class CraftRequest;
    ServiceCraftStageSelfStagesRequest()
        : StageListRequest("v1/craft/stage/self/stages", PlayerIdRule::REQUIRED, Lead::NONE)
    {
    }
};
