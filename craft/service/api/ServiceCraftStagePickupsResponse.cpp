/*
 * Splits the pickup groups into a list of names in answer order and the stages stored under each
 * name.
 */
#include "craft/service/api/ServiceCraftStagePickupsResponse.h"

#include "core/JsonUtils.h"
#include "craft/service/StageObjectReader.h"

#include <algorithm>

using zf::core::JsonUtils;

void ServiceCraftStagePickupsResponse::read(const rapidjson::Value& json)
{
    _groupNames.clear();
    _pickups.clear();
    const std::vector<const rapidjson::Value*> groups =
        JsonUtils::getObjectElements(JsonUtils::getArray(json, "pickup_stages"), "pickup_stages");
    // The same limit bounds the groups here and, inside readStages, the stages of each group.
    const std::size_t count = std::min(groups.size(), StageObjectReader::MAX_RECORDS);
    for (std::size_t index = 0; index < count; ++index) {
        const rapidjson::Value& group = *groups[index];
        const std::string name = JsonUtils::getStringValue(group, "localize_key", "");
        _groupNames.push_back(name);
        // A repeated name keeps the stages of its last group: groups "a", "b", "a" give three
        // names but two entries.
        _pickups[name] = StageObjectReader::readStages(JsonUtils::getArray(group, "stages"), "pickup_stages.stages");
    }
}
