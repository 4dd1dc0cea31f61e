#pragma once

#include "player/web/PlinkoraRequest.h"

#include <string>

// "v1/user/update": a changed name or country code; fails to build while no player id is known.
class ServiceUserUpdateRequest : public PlinkoraRequest {
public:
    enum Params { UNIQUE_ID = 0, NAME = 1, COUNTRY_CODE = 2 };

    static ServiceUserUpdateRequest* create();

    bool init() override;
    void setName(const std::string& name) { addParam(keyFromParams(NAME), name); }
    void setCountryCode(const std::string& code) { addParam(keyFromParams(COUNTRY_CODE), code); }
    service::request::Type getRequestType() const override { return service::request::USER_UPDATE; }
    std::string getJson() const override { return "{}"; }
    std::string keyFromParams(Params params) const;

private:
    ServiceUserUpdateRequest() = default;
};
