/*
 * Keeps the two times as read, without comparing them. Whether a festival is running is decided
 * from FestivalRemainData, not from here.
 */
#include "festival/data/FestivalTerm.h"

#include "core/JsonUtils.h"

#include <new>

using zf::core::JsonUtils;

FestivalTerm* FestivalTerm::create(const rapidjson::Value& json)
{
    auto* term = new (std::nothrow) FestivalTerm();
    return platform::autoreleaseIfInitialized(term, term != nullptr && term->init(json));
}

bool FestivalTerm::init(const rapidjson::Value& json)
{
    _beginTime = JsonUtils::getIntValue(json, "begin", 0);
    _endTime = JsonUtils::getIntValue(json, "end", 0);
    return true;
}
