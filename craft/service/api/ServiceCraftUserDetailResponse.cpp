/*
 * Passes the "user" object to the shared builder reader and keeps the result by value.
 */
#include "craft/service/api/ServiceCraftUserDetailResponse.h"

#include "core/JsonUtils.h"
#include "craft/service/StageObjectReader.h"

using zf::core::JsonUtils;

void ServiceCraftUserDetailResponse::read(const rapidjson::Value& json)
{
    _user = StageObjectReader::readBuilder(JsonUtils::getObject(json, "user"));
}
