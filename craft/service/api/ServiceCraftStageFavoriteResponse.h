#pragma once

#include "craft/service/CraftResponse.h"

// The answer of "v1/craft/stage/favorite/add" and "/delete".
class ServiceCraftStageFavoriteResponse : public CraftResponse {
public:
    static ServiceCraftStageFavoriteResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageFavoriteResponse>(body);
    }

    // The service's result: 0 done, 1 error, 2 the stage no longer exists; -1 without an integer "status".
    int getStatus() const { return _status; }

private:
    friend class CraftResponse;
    ServiceCraftStageFavoriteResponse() = default;

    void read(const rapidjson::Value& json) override;

    int _status = -1;
};
