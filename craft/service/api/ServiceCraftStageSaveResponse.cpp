/*
 * Takes the id from "stage_id", with an empty string as the fallback.
 */
#include "craft/service/api/ServiceCraftStageSaveResponse.h"

#include "core/JsonUtils.h"

using zf::core::JsonUtils;

void ServiceCraftStageSaveResponse::read(const rapidjson::Value& json)
{
    _stageId = JsonUtils::getStringValue(json, "stage_id", "");
}
