/*
 * Turns stage and builder JSON into records, with a default for each member that can't be read.
 * readStages passes the array's objects one by one to an entry reader, normally readStage, which
 * hands the stage's nested "user" object to readBuilder by way of readStageWithBuilder.
 */
#include "craft/service/StageObjectReader.h"

#include "core/JsonUtils.h"

#include <algorithm>

using zf::core::JsonUtils;

stage::remote::Information StageObjectReader::readStage(const rapidjson::Value& stage)
{
    return readStageWithBuilder(stage, JsonUtils::getObject(stage, "user"));
}

stage::remote::Information StageObjectReader::readStageWithBuilder(const rapidjson::Value& stage,
                                                                   const rapidjson::Value& user)
{
    // The arguments go by position and some neighbours share a type, such as the like and
    // favourite flags, so a swapped pair would still compile.
    return stage::remote::Information(
        JsonUtils::getStringValue(stage, "stage_id", ""), JsonUtils::getIntValue(stage, "status", 0),
        JsonUtils::getIntValue(stage, "like_count", 0), JsonUtils::getBoolValue(stage, "like", false),
        JsonUtils::getBoolValue(stage, "favorite", false), JsonUtils::getIntValue(stage, "publish_elapsed_seconds", 0),
        JsonUtils::getIntValue(stage, "success_count", 0), JsonUtils::getIntValue(stage, "challenge_count", 0),
        JsonUtils::getStringValue(stage, "structure", ""), readBuilder(user));
}

player::Information StageObjectReader::readBuilder(const rapidjson::Value& user)
{
    return player::Information(
        JsonUtils::getStringValue(user, "user_id", ""), JsonUtils::getStringValue(user, "name", ""),
        JsonUtils::getStringValue(user, "country_code", ""), JsonUtils::getIntValue(user, "stage_count", 0),
        JsonUtils::getIntValue(user, "total_like_count", 0), JsonUtils::getIntValue(user, "total_favorite_count", 0));
}

std::vector<stage::remote::Information>
StageObjectReader::readStages(const rapidjson::Value& stages, const std::string& listName, EntryReader readEntry)
{
    const std::vector<const rapidjson::Value*> entries = JsonUtils::getObjectElements(stages, listName);
    // Elements that are no objects are already gone here and don't use up the limit: 1005 elements
    // with 10 skipped give 995 records, 1005 objects give 1000.
    const std::size_t count = std::min(entries.size(), MAX_RECORDS);
    std::vector<stage::remote::Information> records;
    records.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        records.push_back(readEntry(*entries[index]));
    }
    return records;
}
