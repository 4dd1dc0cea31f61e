/*
 * Holds the clear count that earns a reward and compares it with the count FestivalManager gives
 * at each call.
 */
#include "festival/data/FestivalPresentStageClearCondition.h"

#include "core/JsonUtils.h"
#include "festival/FestivalManager.h"

#include <new>

FestivalPresentStageClearCondition* FestivalPresentStageClearCondition::create(const rapidjson::Value& json)
{
    auto* condition = new (std::nothrow) FestivalPresentStageClearCondition();
    return platform::autoreleaseIfInitialized(condition, condition != nullptr && condition->init(json));
}

bool FestivalPresentStageClearCondition::init(const rapidjson::Value& json)
{
    // The default -1 equals no count of zero or more, so the exact test fails for it.
    _clearCount = zf::core::JsonUtils::getIntValue(json, "clear_count", -1);
    return true;
}

bool FestivalPresentStageClearCondition::isSatisfied() const
{
    // True at 5 of 5, false again at 6.
    return _clearCount == FestivalManager::getInstance()->getClearedCount();
}
