/*
 * Reads the result code; the default is -1 because 0 already means done.
 */
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"

#include "core/JsonUtils.h"

using zf::core::JsonUtils;

void ServiceCraftStageFavoriteResponse::read(const rapidjson::Value& json)
{
    _status = JsonUtils::getIntValue(json, "status", -1);
}
