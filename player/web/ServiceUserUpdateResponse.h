#pragma once

#include "player/web/PlinkoraResponse.h"

#include <string>
#include <vector>

// The name and country code the server accepted.
class ServiceUserUpdateResponse : public PlinkoraResponse {
public:
    static ServiceUserUpdateResponse* create(const std::vector<char>& body);

    // Fails without a "user" object.
    bool initWithJson(const rapidjson::Value& json) override;

    std::string getName() const { return _name; }
    std::string getCountryCode() const { return _countryCode; }

private:
    ServiceUserUpdateResponse() = default;

    std::string _name;
    std::string _countryCode;
};
