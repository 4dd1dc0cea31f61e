/*
 * Decides whether a festival may be shown, from a status, a countdown and pre-conditions taken
 * from JSON. The answers are worked out at each call, so they change as the countdown held here is
 * decremented or a condition becomes met.
 */
#include "festival/data/FestivalDisplayData.h"

#include "core/JsonUtils.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalTerm.h"

#include <algorithm>
#include <new>

using zf::core::JsonUtils;

FestivalDisplayData* FestivalDisplayData::create(const rapidjson::Value& json)
{
    auto* data = new (std::nothrow) FestivalDisplayData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(json));
}

FestivalDisplayData::~FestivalDisplayData()
{
    platform::safeRelease(_term);
    platform::safeRelease(_remain);
}

bool FestivalDisplayData::init(const rapidjson::Value& json)
{
    _festivalId = JsonUtils::getIntValue(json, "festival_id", -1);
    // The default -1 differs from STATUS_SHOWN, so data without a usable status is not displayed.
    _status = JsonUtils::getIntValue(json, "status", -1);
    platform::assignRetained(_term, FestivalTerm::create(JsonUtils::getObject(json, "term")));
    platform::assignRetained(_remain, FestivalRemainData::create(JsonUtils::getObject(json, "remain")));
    _preConditions = FestivalCondition::createList(JsonUtils::getArray(json, "pre_conditions"));
    // isFestivalTime uses _remain without a null check, so an object lacking it must not leave
    // create.
    return _term != nullptr && _remain != nullptr;
}

bool FestivalDisplayData::isFestivalTime() const
{
    // Begin 0 with end 3600 is festival time; begin 60 is too early, and end 0 is over.
    return _remain->isBegan() && !_remain->isEnded();
}

bool FestivalDisplayData::canDisplay() const
{
    // With no pre-conditions all_of is true, so status and time alone decide.
    return _status == STATUS_SHOWN && isFestivalTime() &&
        std::all_of(_preConditions.begin(), _preConditions.end(),
                    [](FestivalCondition* condition) { return condition->isSatisfied(); });
}
