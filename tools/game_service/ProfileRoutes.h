#pragma once

#include "tools/game_service/WebService.h"

#include <string>

namespace game_service {

class StageServiceStore;

// The player's account on the game web service: "v1/user/login" answers who the player
// is, "v1/user/update" the user with the name and country sent, or with the confirmed
// values set here. With a store, both keep the account in it.
class ProfileRoutes {
public:
    static constexpr const char* LOGIN = "v1/user/login";
    static constexpr const char* UPDATE = "v1/user/update";

    // The store, when given, must outlive the service.
    explicit ProfileRoutes(WebService& service, StageServiceStore* store = nullptr);

    // The server's own choice instead of what was sent; empty: what was sent.
    std::string confirmedName;
    std::string confirmedCountry;

private:
    WebService::Answer login(const WebService::Parameters& sent);
    WebService::Answer update(const WebService::Parameters& sent);

    StageServiceStore* _store;
};

} // namespace game_service
