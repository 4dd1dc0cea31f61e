#pragma once

#include "craft/service/CraftResponse.h"
#include "craft/service/RemoteStageInformation.h"

#include <map>
#include <string>
#include <vector>

// The answer of "v1/craft/stage/pickups": under "pickup_stages", groups of a name (a
// localisation key, "localize_key") and their "stages". Names keep the answer's order,
// repeats included; a repeated name's stages are those of its last group.
class ServiceCraftStagePickupsResponse : public CraftResponse {
public:
    using StageList = std::vector<stage::remote::Information>;

    static ServiceCraftStagePickupsResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStagePickupsResponse>(body);
    }

    const std::vector<std::string>& getPickupGroups() const { return _groupNames; }
    const std::map<std::string, StageList>& getPickups() const { return _pickups; }

private:
    friend class CraftResponse;
    ServiceCraftStagePickupsResponse() = default;

    void read(const rapidjson::Value& json) override;

    std::vector<std::string> _groupNames;
    std::map<std::string, StageList> _pickups;
};
