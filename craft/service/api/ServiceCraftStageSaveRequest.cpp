/*
 * Turns a stage's structure, status and id into the parameters of the save call, and into JSON
 * that create() can read back into an equal request. The keys in getJson(), in create() and in the
 * parameter map have to stay the same for that.
 */
#include "craft/service/api/ServiceCraftStageSaveRequest.h"

#include "core/JsonUtils.h"

#include <map>

using zf::core::JsonUtils;

ServiceCraftStageSaveRequest* ServiceCraftStageSaveRequest::create(const rapidjson::Value& json)
{
    return create(JsonUtils::getStringValue(json, "structure", ""), JsonUtils::getIntValue(json, "status", 0),
                  JsonUtils::getStringValue(json, "stage_id", ""));
}

bool ServiceCraftStageSaveRequest::initWithValues(const std::string& structure, int status, const std::string& stageId)
{
    // The frame comes first: if it fails, no field is set and no parameter added.
    if (!initFrame("v1/craft/stage/save", PlayerIdRule::REQUIRED)) {
        return false;
    }
    _structure = structure;
    _status = status;
    _stageId = stageId;
    addParam(keyFromParams(STRUCTURE), _structure);
    addParam(keyFromParams(STATUS), _status);
    // An empty id is left out here and in getJson(), and a rebuild reads the missing key back as
    // empty.
    if (!_stageId.empty()) {
        addParam(keyFromParams(STAGE_ID), _stageId);
    }
    return true;
}

std::string ServiceCraftStageSaveRequest::getJson() const
{
    return compactObject([this](JsonWriter& writer) {
        writeString(writer, "structure", _structure);
        writeInt(writer, "status", _status);
        if (!_stageId.empty()) {
            writeString(writer, "stage_id", _stageId);
        }
    });
}

std::string ServiceCraftStageSaveRequest::keyFromParams(Params params) const
{
    static const std::map<Params, std::string> keys = {
        {UNIQUE_USER_ID, UNIQUE_USER_ID_KEY}, {STRUCTURE, "structure"}, {STAGE_ID, "stage_id"}, {STATUS, "status"}};
    const auto found = keys.find(params);
    // A value outside the map gives an empty key.
    return found != keys.end() ? found->second : std::string();
}
