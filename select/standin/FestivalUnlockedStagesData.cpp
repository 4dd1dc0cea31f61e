/*
 * Wraps a list of stage ids in a reference-counted object. The ids are copied at creation with
 * their order and duplicates kept, and init accepts an empty list.
 */
#include "select/standin/FestivalUnlockedStagesData.h"

#include <new>

FestivalUnlockedStagesData* FestivalUnlockedStagesData::create(const std::vector<std::string>& unlockedStageIds)
{
    auto* data = new (std::nothrow) FestivalUnlockedStagesData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(unlockedStageIds));
}

bool FestivalUnlockedStagesData::init(const std::vector<std::string>& unlockedStageIds)
{
    _unlocked = unlockedStageIds;
    return true;
}
