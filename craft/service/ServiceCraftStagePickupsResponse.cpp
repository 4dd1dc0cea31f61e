/*
 * Reads the pickup groups twice over: a list of names in the answer's order, and the stages under
 * each name. If a name comes twice, the list holds both and the later stages replace the earlier.
 */
#include "craft/service/ServiceCraftStagePickupsResponse.h"

#include "core/JsonUtils.h"
#include "craft/service/StageObjectReader.h"

#include <algorithm>

using zf::core::JsonUtils;

void ServiceCraftStagePickupsResponse::read(const rapidjson::Value& json)
{
    // Emptied before the array check, so an answer without groups leaves nothing old behind.
    _groupNames.clear();
    _pickups.clear();
    const rapidjson::Value& groups = JsonUtils::getArray(json, "pickup_stages");
    if (!groups.IsArray()) {
        return;
    }
    const unsigned int count
        = std::min<unsigned int>(groups.Size(), static_cast<unsigned int>(StageObjectReader::MAX_RECORDS));
    for (unsigned int index = 0; index < count; ++index) {
        const rapidjson::Value& group = JsonUtils::getObject(groups, index);
        const std::string name = JsonUtils::getStringValue(group, "localize_key", "");
        _groupNames.push_back(name);
        _pickups[name] = StageObjectReader::readStages(JsonUtils::getArray(group, "stages"));
    }
}
