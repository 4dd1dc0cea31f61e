/*
 * Keeps one stage id and gives it out twice, as a request parameter and as a JSON member, both
 * under "stage_id".
 */
#include "craft/service/StageIdRequest.h"

#include "core/JsonUtils.h"

bool StageIdRequest::initWithStage(const std::string& path, const std::string& stageId)
{
    if (!initFrame(path, _rule)) {
        return false;
    }
    // Set only once the frame is accepted, so a refused request keeps its empty id and gets no
    // parameter.
    _stageId = stageId;
    addParam(keyFromParams(STAGE_ID), _stageId);
    return true;
}

std::string StageIdRequest::stageIdFromJson(const rapidjson::Value& json)
{
    return zf::core::JsonUtils::getStringValue(json, "stage_id", "");
}

std::string StageIdRequest::getJson() const
{
    return compactObject([this](JsonWriter& writer) { writeString(writer, "stage_id", _stageId); });
}

std::string StageIdRequest::keyFromParams(Params params) const
{
    switch (params) {
    case UNIQUE_USER_ID:
        return UNIQUE_USER_ID_KEY;
    case STAGE_ID:
        return "stage_id";
    }
    return std::string();
}
