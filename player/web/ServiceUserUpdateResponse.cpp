/*
 * Pulls two strings out of the "user" object of a JSON answer, accepting it only when the base
 * class does too.
 */
#include "player/web/ServiceUserUpdateResponse.h"

#include "core/JsonUtils.h"

#include <new>

using zf::core::JsonUtils;

ServiceUserUpdateResponse* ServiceUserUpdateResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceUserUpdateResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool ServiceUserUpdateResponse::initWithJson(const rapidjson::Value& json)
{
    if (!PlinkoraResponse::initWithJson(json) || !JsonUtils::isObject(json, "user")) {
        return false;
    }
    const rapidjson::Value& user = JsonUtils::getObject(json, "user");
    // Only the object itself is required: a field it lacks is given the empty string passed here
    // as fallback.
    _name = JsonUtils::getStringValue(user, "name", "");
    _countryCode = JsonUtils::getStringValue(user, "country_code", "");
    return true;
}
