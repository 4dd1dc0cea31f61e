#pragma once

#include "craft/service/CraftRequest.h"

#include <string>

// "v1/craft/user/detail": one builder's profile; never carries the player's id.
class ServiceCraftUserDetailRequest : public CraftRequest {
public:
    enum Params : int { USER_ID = 0 };

    // Only a rebuild from the cache makes one: no screen asks for a builder's profile.
    static ServiceCraftUserDetailRequest* create(const rapidjson::Value& json);

    service::request::Type getRequestType() const override { return service::request::CRAFT_USER_DETAIL; }
    // {"user_id": …}
    std::string getJson() const override;
    std::string keyFromParams(Params params) const;

private:
    friend class CraftRequest;
    ServiceCraftUserDetailRequest() = default;

    bool initWithValues(const std::string& userId);

    std::string _userId;
};
