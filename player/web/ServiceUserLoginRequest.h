#pragma once

#include "player/web/PlinkoraRequest.h"

#include <rapidjson/document.h>

#include <string>

// "v1/user/login": who the player is; fails to build while no player id is known.
class ServiceUserLoginRequest : public PlinkoraRequest {
public:
    enum Params { UNIQUE_ID = 0, PLATFORM_KEY = 1, NAME = 2, LANGUAGE = 3, COUNTRY_CODE = 4 };

    static ServiceUserLoginRequest* create(const std::string& name, const std::string& language,
                                           const std::string& countryCode);
    // A rebuild from the cache: "name", "language" and "country_code", with the current player id.
    static ServiceUserLoginRequest* create(const rapidjson::Value& json);

    service::request::Type getRequestType() const override { return service::request::USER_LOGIN; }
    // {"name":…,"language":…,"country_code":…}
    std::string getJson() const override;
    std::string keyFromParams(Params params) const;

private:
    ServiceUserLoginRequest() = default;
    bool initWithProfile(const std::string& name, const std::string& language, const std::string& countryCode);

    std::string _name;
    std::string _language;
    std::string _countryCode;
};
