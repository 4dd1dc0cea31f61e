/*
 * Reads a version text from "value" and asks VersionUtil about it at each call.
 */
#include "festival/data/FestivalVersionCondition.h"

#include "app/common/VersionUtil.h"
#include "core/JsonUtils.h"

#include <new>

FestivalVersionCondition* FestivalVersionCondition::create(const rapidjson::Value& json)
{
    auto* condition = new (std::nothrow) FestivalVersionCondition();
    return platform::autoreleaseIfInitialized(condition, condition != nullptr && condition->init(json));
}

bool FestivalVersionCondition::init(const rapidjson::Value& json)
{
    // Stores the type, which would otherwise stay NONE.
    FestivalCondition::init(json);
    _version = zf::core::JsonUtils::getStringValue(json, "value", "");
    return true;
}

bool FestivalVersionCondition::isSatisfied() const
{
    // Tested first, so a condition without a usable "value" is not met and VersionUtil gets no
    // empty text.
    return !_version.empty() && VersionUtil::isVersionInstalled(_version);
}
