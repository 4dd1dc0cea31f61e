#pragma once

#include "craft/service/AreaStagesResponse.h"

// The answer of "v1/craft/difficulty/areas": one stage for each level area.
class ServiceCraftDifficultyAreasResponse : public AreaStagesResponse {
public:
    // The answer keys of the level areas 1 (maniac) to 5 (easy), in area order.
    static const std::vector<std::string>& keys();

    static ServiceCraftDifficultyAreasResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftDifficultyAreasResponse>(body);
    }

    AreaMap getRemoteInformations() const { return areas(); }

private:
    friend class CraftResponse;
    ServiceCraftDifficultyAreasResponse() : AreaStagesResponse(keys()) {}
};
