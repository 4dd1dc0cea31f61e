/*
 * Keeps the integer "status"; a missing or mistyped one gives 0, which getStatus reports as false.
 */
#include "craft/service/api/ServiceCraftStageLikeResponse.h"

#include "core/JsonUtils.h"

using zf::core::JsonUtils;

void ServiceCraftStageLikeResponse::read(const rapidjson::Value& json)
{
    _status = JsonUtils::getIntValue(json, "status", 0);
}
