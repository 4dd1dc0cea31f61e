/*
 * Reads the object under "stage" into one record; without it the record holds defaults, such as an
 * empty structure.
 */
#include "craft/service/api/ServiceCraftStageDetailResponse.h"

#include "core/JsonUtils.h"
#include "craft/service/StageObjectReader.h"

using zf::core::JsonUtils;

void ServiceCraftStageDetailResponse::read(const rapidjson::Value& json)
{
    _information = StageObjectReader::readStage(JsonUtils::getObject(json, "stage"));
}
