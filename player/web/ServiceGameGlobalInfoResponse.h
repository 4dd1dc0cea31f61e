/*
 * Holds the festival's display data for as long as the response lives.
 */
#pragma once

#include "player/web/PlinkoraResponse.h"

#include <vector>

class FestivalDisplayData;

// The global information: the current festival's display data.
class ServiceGameGlobalInfoResponse : public PlinkoraResponse {
public:
    static ServiceGameGlobalInfoResponse* create(const std::vector<char>& body);
    ~ServiceGameGlobalInfoResponse() override;

    bool initWithJson(const rapidjson::Value& json) override;
    // Adds no reference: a caller that keeps the data longer than the response must retain it.
    FestivalDisplayData* getDisplayData() const { return _displayData; }

private:
    ServiceGameGlobalInfoResponse() = default;

    FestivalDisplayData* _displayData = nullptr;
};
