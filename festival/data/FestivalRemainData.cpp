/*
 * Holds two separate countdowns in seconds. It has no timer: the caller decides when to step and
 * which of the two.
 */
#include "festival/data/FestivalRemainData.h"

#include "core/JsonUtils.h"

#include <new>

using zf::core::JsonUtils;

FestivalRemainData* FestivalRemainData::create(const rapidjson::Value& json)
{
    auto* remain = new (std::nothrow) FestivalRemainData();
    return platform::autoreleaseIfInitialized(remain, remain != nullptr && remain->init(json));
}

bool FestivalRemainData::init(const rapidjson::Value& json)
{
    _beginSec = JsonUtils::getUIntValue(json, "begin_sec", 0);
    _endSec = JsonUtils::getUIntValue(json, "end_sec", 0);
    return true;
}

void FestivalRemainData::decrementBeginSec()
{
    // The value is unsigned, so 0 minus 1 would wrap to 4294967295 and the festival would no
    // longer count as begun.
    if (_beginSec > 0) {
        --_beginSec;
    }
}

void FestivalRemainData::decrementEndSec()
{
    // Stopping at 0 keeps isEnded() true.
    if (_endSec > 0) {
        --_endSec;
    }
}
