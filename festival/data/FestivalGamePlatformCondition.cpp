/*
 * Passes on the connection state of GamePlatformManager at each call, so the result can change
 * while the object stays the same.
 */
#include "festival/data/FestivalGamePlatformCondition.h"

#include "core/bridge/GamePlatformManager.h"

#include <new>

FestivalGamePlatformCondition* FestivalGamePlatformCondition::create(const rapidjson::Value& json)
{
    auto* condition = new (std::nothrow) FestivalGamePlatformCondition();
    // This is the base init, since nothing but "type" is read.
    return platform::autoreleaseIfInitialized(condition, condition != nullptr && condition->init(json));
}

bool FestivalGamePlatformCondition::isSatisfied() const
{
    return zf::core::GamePlatformManager::getInstance()->isConnected();
}
