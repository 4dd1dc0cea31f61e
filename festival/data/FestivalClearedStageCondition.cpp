/*
 * Reads a threshold and compares it with the count LevelManager gives at each call.
 */
#include "festival/data/FestivalClearedStageCondition.h"

#include "core/JsonUtils.h"
#include "game/area/LevelManager.h"

#include <new>

FestivalClearedStageCondition* FestivalClearedStageCondition::create(const rapidjson::Value& json)
{
    auto* condition = new (std::nothrow) FestivalClearedStageCondition();
    return platform::autoreleaseIfInitialized(condition, condition != nullptr && condition->init(json));
}

bool FestivalClearedStageCondition::init(const rapidjson::Value& json)
{
    // The base reads "type"; without this call getType() would stay NONE.
    FestivalCondition::init(json);
    // The default 0 is met by a player with no cleared stages.
    _value = zf::core::JsonUtils::getIntValue(json, "value", 0);
    return true;
}

bool FestivalClearedStageCondition::isSatisfied() const
{
    return LevelManager::getInstance()->countClearedStage() >= _value;
}
