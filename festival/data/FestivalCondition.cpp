/*
 * Builds conditions from JSON objects, the number in "type" choosing the subclass. createList runs
 * create on each object of an array, and the base init then stores the type in the new condition.
 */
#include "festival/data/FestivalCondition.h"

#include "core/JsonUtils.h"
#include "festival/data/FestivalClearedStageCondition.h"
#include "festival/data/FestivalGamePlatformCondition.h"
#include "festival/data/FestivalVersionCondition.h"

#include <functional>
#include <map>

using zf::core::JsonUtils;

FestivalCondition* FestivalCondition::create(const rapidjson::Value& json)
{
    using Creator = std::function<FestivalCondition*(const rapidjson::Value&)>;
    // Built at the first call and kept. A new kind needs an entry here besides its Type value, or
    // create returns null for it.
    static const std::map<int, Creator> creators {
        {APP_VERSION, [](const rapidjson::Value& v) { return FestivalVersionCondition::create(v); }},
        {CLEARED_STAGES, [](const rapidjson::Value& v) { return FestivalClearedStageCondition::create(v); }},
        {GAME_PLATFORM, [](const rapidjson::Value& v) { return FestivalGamePlatformCondition::create(v); }}};
    // The default -1 is no key, so an object without a usable "type" gives null, as does 3 (NONE).
    const auto found = creators.find(JsonUtils::getIntValue(json, "type", -1));
    return found != creators.end() ? found->second(json) : nullptr;
}

platform::Vector<FestivalCondition*> FestivalCondition::createList(const rapidjson::Value& array)
{
    platform::Vector<FestivalCondition*> conditions;
    for (const rapidjson::Value* element : JsonUtils::getObjectElements(array, "conditions")) {
        // A dropped condition cannot block anything: a list of unknown types alone ends up empty.
        if (FestivalCondition* condition = create(*element)) {
            conditions.pushBack(condition);
        }
    }
    return conditions;
}

bool FestivalCondition::init(const rapidjson::Value& json)
{
    _type = static_cast<Type>(JsonUtils::getIntValue(json, "type", NONE));
    return true;
}
