/*
 * Stores a festival id with its own copy of a stage list, so later changes to the caller's vector
 * do not show here.
 */
#include "festival/data/FestivalUnlockedStagesData.h"

#include "festival/data/FestivalStageData.h"

#include <new>

FestivalUnlockedStagesData* FestivalUnlockedStagesData::create(int festivalId,
                                                               const platform::Vector<FestivalStageData*>& stages)
{
    auto* data = new (std::nothrow) FestivalUnlockedStagesData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(festivalId, stages));
}

bool FestivalUnlockedStagesData::init(int festivalId, const platform::Vector<FestivalStageData*>& stages)
{
    _festivalId = festivalId;
    // Needed because the pack passes a local vector that ends with readUnlockedStages.
    _stages = stages;
    return true;
}
