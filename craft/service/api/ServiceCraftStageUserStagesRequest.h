/*
 * Configures the shared stage list request with a builder's id as its lead value; the asking
 * player's own id is a separate matter and is sent when known.
 */
#pragma once

#include "craft/service/StageListRequest.h"

// "v1/craft/stage/user/stages": the stages of one builder ("user_id").
class ServiceCraftStageUserStagesRequest : public StageListRequest {
public:
    static ServiceCraftStageUserStagesRequest* create(const std::string& userId, int termType, int sort, int offset,
                                                      int limit)
    {
        // The builder's id takes the second place, which Lead::USER_ID refers to; the 0 before it
        // is a filler.
        return createFrom<ServiceCraftStageUserStagesRequest>(Values {0, userId, termType, sort, offset, limit});
    }
    static ServiceCraftStageUserStagesRequest* create(const rapidjson::Value& json)
    {
        return createFrom<ServiceCraftStageUserStagesRequest>(valuesFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_USER_STAGES; }

private:
    friend class CraftRequest;
    ServiceCraftStageUserStagesRequest()
        : StageListRequest("v1/craft/stage/user/stages", PlayerIdRule::SENT_WHEN_KNOWN, Lead::USER_ID)
    {
    }
};
