/*
 * Reads a festival's id and status from JSON into an autoreleased object; init rejects nothing, so
 * a missing field shows up as -1 and not as a failed create.
 */
#include "player/standin/FestivalDisplayData.h"

#include "core/JsonUtils.h"

#include <new>

FestivalDisplayData* FestivalDisplayData::create(const rapidjson::Value& json)
{
    auto* data = new (std::nothrow) FestivalDisplayData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(json));
}

bool FestivalDisplayData::init(const rapidjson::Value& json)
{
    _festivalId = zf::core::JsonUtils::getIntValue(json, "festival_id", -1);
    _status = zf::core::JsonUtils::getIntValue(json, "status", -1);
    return true;
}
