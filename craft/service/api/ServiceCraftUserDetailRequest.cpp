/*
 * Builds the profile call from a builder's id and writes that id as JSON under the key the
 * rebuilding create() reads, so a request survives the round trip.
 */
#include "craft/service/api/ServiceCraftUserDetailRequest.h"

#include "core/JsonUtils.h"

ServiceCraftUserDetailRequest* ServiceCraftUserDetailRequest::create(const rapidjson::Value& json)
{
    return createFrom<ServiceCraftUserDetailRequest>(zf::core::JsonUtils::getStringValue(json, "user_id", ""));
}

bool ServiceCraftUserDetailRequest::initWithValues(const std::string& userId)
{
    // If the frame fails, the id is neither stored nor added as a parameter.
    if (!initFrame("v1/craft/user/detail", PlayerIdRule::NEVER_SENT)) {
        return false;
    }
    _userId = userId;
    addParam(keyFromParams(USER_ID), _userId);
    return true;
}

std::string ServiceCraftUserDetailRequest::getJson() const
{
    return compactObject([this](JsonWriter& writer) { writeString(writer, "user_id", _userId); });
}

std::string ServiceCraftUserDetailRequest::keyFromParams(Params params) const
{
    // Any value but USER_ID gives an empty key.
    return params == USER_ID ? "user_id" : std::string();
}
