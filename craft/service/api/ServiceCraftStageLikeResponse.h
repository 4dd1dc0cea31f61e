#pragma once

#include "craft/service/CraftResponse.h"

// The answer of "v1/craft/stage/like/add" and "/delete".
class ServiceCraftStageLikeResponse : public CraftResponse {
public:
    static ServiceCraftStageLikeResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageLikeResponse>(body);
    }

    // True when the answer's integer "status" is not 0.
    bool getStatus() const { return _status != 0; }

private:
    friend class CraftResponse;
    ServiceCraftStageLikeResponse() = default;

    void read(const rapidjson::Value& json) override;

    int _status = 0;
};
