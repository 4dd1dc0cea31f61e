/*
 * Hands the shared stage list response the key "user_stages" instead of "stages"; with the wrong
 * key the base class would look for the list elsewhere.
 */
#pragma once

#include "craft/service/StageListResponse.h"

// The answer of "v1/craft/stage/user/stages": one builder's stages, under "user_stages".
class ServiceCraftStageUserStagesResponse : public StageListResponse {
public:
    static ServiceCraftStageUserStagesResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageUserStagesResponse>(body);
    }

private:
    friend class CraftResponse;
    ServiceCraftStageUserStagesResponse() : StageListResponse("user_stages") {}
};
