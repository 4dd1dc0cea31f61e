#pragma once

#include "craft/service/CraftResponse.h"
#include <string>

// The answer of "v1/craft/stage/save": the id the service gave the stage; empty when
// it refused to create a new one (the player is at the stage-creation limit).
class ServiceCraftStageSaveResponse : public CraftResponse {
public:
    static ServiceCraftStageSaveResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageSaveResponse>(body);
    }

    const std::string& getStageId() const { return _stageId; }

private:
    friend class CraftResponse;
    ServiceCraftStageSaveResponse() = default;

    void read(const rapidjson::Value& json) override;

    std::string _stageId;
};
