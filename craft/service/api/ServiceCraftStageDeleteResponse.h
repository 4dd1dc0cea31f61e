/*
 * Carries the outcome of a deletion as one flag, which read fills from the answer's JSON.
 */
#pragma once

#include "craft/service/CraftResponse.h"

// The answer of "v1/craft/stage/delete".
class ServiceCraftStageDeleteResponse : public CraftResponse {
public:
    static ServiceCraftStageDeleteResponse* create(const std::vector<char>& body)
    {
        return createFrom<ServiceCraftStageDeleteResponse>(body);
    }

    // True only for "result": true.
    bool getResult() const { return _result; }

private:
    friend class CraftResponse;
    ServiceCraftStageDeleteResponse() = default;

    void read(const rapidjson::Value& json) override;

    // Starts as false, so an answer that was not read does not pass for a deletion.
    bool _result = false;
};
