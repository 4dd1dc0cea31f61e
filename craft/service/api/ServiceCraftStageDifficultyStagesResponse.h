/*
 * Adds only the key "stages" to the list answer; the base class reads the array and keeps the
 * records.
 */
#pragma once

#include "craft/service/StageListResponse.h"

// The answer of "v1/craft/stage/difficulty/stages": one level area, under "stages".
class ServiceCraftStageDifficultyStagesResponse : public StageListResponse {
public:
    static ServiceCraftStageDifficultyStagesResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageDifficultyStagesResponse>(body);
    }

private:
    friend class CraftResponse;
    // No entry reader is given, so readStage takes each builder from the stage's own "user".
    ServiceCraftStageDifficultyStagesResponse() : StageListResponse("stages") {}
};
