#pragma once

#include "player/web/PlinkoraRequest.h"

#include <rapidjson/document.h>

#include <string>

// "v1/festival/info": the current festival packs; carries only the platform.
class ServiceFestivalInfoRequest : public PlinkoraRequest {
public:
    enum Params { PLATFORM_KEY = 0 };

    static ServiceFestivalInfoRequest* create();
    // A rebuild from the failed-request cache: the JSON carries nothing.
    static ServiceFestivalInfoRequest* create(const rapidjson::Value& json);

    bool init() override;
    service::request::Type getRequestType() const override { return service::request::FESTIVAL_INFO; }
    std::string getJson() const override { return {}; }
    std::string keyFromParams(Params params) const;

private:
    ServiceFestivalInfoRequest() = default;
};
