#pragma once

#include "craft/service/StageListResponse.h"

// The answer of "v1/craft/stage/stages": the newest stages or one hot area, under "stages".
class ServiceCraftStageStagesResponse : public StageListResponse {
public:
    static ServiceCraftStageStagesResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageStagesResponse>(body);
    }

private:
    friend class CraftResponse;
    ServiceCraftStageStagesResponse() : StageListResponse("stages") {}
};
