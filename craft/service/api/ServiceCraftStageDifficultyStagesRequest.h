/*
 * Asks for one level area's stages, up to a limit from an offset. Both create methods end in the
 * same Values, built from the arguments or from a cached JSON, and the lead makes the area part of
 * what is sent.
 */
#pragma once

#include "craft/service/StageListRequest.h"

// "v1/craft/stage/difficulty/stages": the stages of one level area ("difficulty_type").
class ServiceCraftStageDifficultyStagesRequest : public StageListRequest {
public:
    static ServiceCraftStageDifficultyStagesRequest* create(int difficultyType, int termType, int sort, int offset,
                                                            int limit)
    {
        // Filled by position in the order of the Values members; the empty string is the builder's
        // id, which this lead leaves out.
        return createFrom<ServiceCraftStageDifficultyStagesRequest>(
            Values {difficultyType, std::string(), termType, sort, offset, limit});
    }
    static ServiceCraftStageDifficultyStagesRequest* create(const rapidjson::Value& json)
    {
        return createFrom<ServiceCraftStageDifficultyStagesRequest>(valuesFromJson(json));
    }

    service::request::Type getRequestType() const override { return service::request::CRAFT_STAGE_DIFFICULTY_STAGES; }

private:
    friend class CraftRequest;
    ServiceCraftStageDifficultyStagesRequest()
        : StageListRequest("v1/craft/stage/difficulty/stages", PlayerIdRule::SENT_WHEN_KNOWN, Lead::DIFFICULTY_TYPE)
    {
    }
};
