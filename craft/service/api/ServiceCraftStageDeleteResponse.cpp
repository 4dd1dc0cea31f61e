/*
 * Takes the outcome from the boolean "result"; a missing or mistyped one counts as false.
 */
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"

#include "core/JsonUtils.h"

using zf::core::JsonUtils;

void ServiceCraftStageDeleteResponse::read(const rapidjson::Value& json)
{
    _result = JsonUtils::getBoolValue(json, "result", false);
}
