#pragma once

#include "craft/service/StageListResponse.h"

// The answer of "v1/craft/stage/self/stages": the player's own stages, under "stages".
class ServiceCraftStageSelfStagesResponse : public StageListResponse {
public:
    static ServiceCraftStageSelfStagesResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageSelfStagesResponse>(body);
    }

private:
    friend class CraftResponse;
    ServiceCraftStageSelfStagesResponse() : StageListResponse("stages") {}
};
