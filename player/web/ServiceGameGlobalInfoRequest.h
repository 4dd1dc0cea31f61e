#pragma once

#include "player/web/PlinkoraRequest.h"

#include <rapidjson/document.h>

#include <string>

// "v1/game/global_info": the game-wide state; carries only the platform.
class ServiceGameGlobalInfoRequest : public PlinkoraRequest {
public:
    enum Params { PLATFORM_KEY = 0 };

    static ServiceGameGlobalInfoRequest* create();
    // A rebuild from the cache: the JSON carries nothing.
    static ServiceGameGlobalInfoRequest* create(const rapidjson::Value& json);

    bool init() override;
    service::request::Type getRequestType() const override { return service::request::GAME_GLOBAL_INFO; }
    std::string getJson() const override { return {}; }
    std::string keyFromParams(Params params) const;

private:
    ServiceGameGlobalInfoRequest() = default;
};
