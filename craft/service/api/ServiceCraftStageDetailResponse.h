#pragma once

#include "craft/service/CraftResponse.h"
#include "craft/service/RemoteStageInformation.h"

// The answer of "v1/craft/stage/detail": the stage under "stage"; an empty structure
// means that no stage has the asked id.
class ServiceCraftStageDetailResponse : public CraftResponse {
public:
    static ServiceCraftStageDetailResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageDetailResponse>(body);
    }

    const stage::remote::Information& getRemoteInformation() const { return _information; }

private:
    friend class CraftResponse;
    ServiceCraftStageDetailResponse() = default;

    void read(const rapidjson::Value& json) override;

    stage::remote::Information _information;
};
