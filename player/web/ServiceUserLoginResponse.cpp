/*
 * Copies the player's server-side state and waiting presents out of the login answer. An answer
 * that is no object fails before a field is touched; after that check nothing in initWithJson
 * returns failure.
 */
#include "player/web/ServiceUserLoginResponse.h"

#include "core/JsonUtils.h"
#include "player/present/PresentData.h"

#include <new>

using zf::core::JsonUtils;

ServiceUserLoginResponse* ServiceUserLoginResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceUserLoginResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

bool ServiceUserLoginResponse::initWithJson(const rapidjson::Value& json)
{
    if (!PlinkoraResponse::initWithJson(json) || !JsonUtils::isObject(json)) {
        return false;
    }
    const rapidjson::Value& user = JsonUtils::getObject(json, "user");
    // Each current value is its own fallback, so a missing "stage_limit" leaves 24 and a missing
    // "stage_count" leaves -10000.
    _id = JsonUtils::getStringValue(user, "id", _id);
    _name = JsonUtils::getStringValue(user, "name", _name);
    _countryCode = JsonUtils::getStringValue(user, "country_code", _countryCode);
    _stageCreationLimit = JsonUtils::getIntValue(user, "stage_limit", _stageCreationLimit);
    _publishingStageCount = JsonUtils::getIntValue(user, "stage_count", _publishingStageCount);
    _banned = JsonUtils::getBoolValue(user, "banned", false);

    for (const rapidjson::Value* element :
         JsonUtils::getObjectElements(JsonUtils::getArray(json, "presents"), "presents")) {
        // A present that cannot be built is skipped, so one bad entry does not fail the login.
        if (PresentData* present = PresentData::create(*element)) {
            _presents.pushBack(present);
        }
    }
    return true;
}
