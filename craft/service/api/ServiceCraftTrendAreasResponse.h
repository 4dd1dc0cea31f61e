#pragma once

#include "craft/service/AreaStagesResponse.h"

// The answer of "v1/craft/trend/areas": one stage for each hot area.
class ServiceCraftTrendAreasResponse : public AreaStagesResponse {
public:
    // The answer keys of the hot areas 1 (one day) to 4 (one month), in area order.
    static const std::vector<std::string>& keys();

    static ServiceCraftTrendAreasResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftTrendAreasResponse>(body);
    }

    AreaMap getStagesInformation() const { return areas(); }

private:
    friend class CraftResponse;
    ServiceCraftTrendAreasResponse() : AreaStagesResponse(keys()) {}
};
