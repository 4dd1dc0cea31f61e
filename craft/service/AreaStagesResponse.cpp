/*
 * Fills the area map by reading one stage object per key.
 */
#include "craft/service/AreaStagesResponse.h"

#include "core/JsonUtils.h"
#include "craft/service/StageObjectReader.h"

stage::remote::Information AreaStagesResponse::makeStageInformation(const rapidjson::Value& stage)
{
    return StageObjectReader::readStage(stage);
}

void AreaStagesResponse::read(const rapidjson::Value& json)
{
    // The key list is held by reference, so it must outlive the response.
    for (const std::string& key : _keys) {
        _areas[key] = makeStageInformation(zf::core::JsonUtils::getObject(json, key));
    }
}
