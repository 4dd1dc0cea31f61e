/*
 * Turns the array under the response's key into records with its entry reader.
 */
#include "craft/service/StageListResponse.h"

#include "core/JsonUtils.h"

void StageListResponse::read(const rapidjson::Value& json)
{
    _stages = StageObjectReader::readStages(zf::core::JsonUtils::getArray(json, _key), _key, _readEntry);
}
