/*
 * Converts a flat position in the pack to the area and stage index that the StageData base stores,
 * and back again.
 */
#include "festival/data/FestivalStageData.h"

#include <new>

FestivalStageData* FestivalStageData::create(const stage::remote::Information& record, int position, int festivalId,
                                             int releaseTime)
{
    // Division truncates towards zero, so -1 would give area 0 and stage -1.
    if (position < 0) {
        return nullptr;
    }
    auto* data = new (std::nothrow) FestivalStageData(record, position, festivalId, releaseTime);
    return platform::autoreleaseIfInitialized(data, data != nullptr);
}

// With 12 stages per row, position 29 becomes area 2, stage 5.
FestivalStageData::FestivalStageData(const stage::remote::Information& record, int position, int festivalId,
                                     int releaseTime)
    : StageData(USER, record, stage::Index(position / STAGES_PER_ROW, position % STAGES_PER_ROW)),
      _festivalId(festivalId), _releaseTime(releaseTime)
{
}

int FestivalStageData::getPosition() const
{
    // Undoes the constructor's split: 2 x 12 + 5 is 29.
    return getIndex().area * STAGES_PER_ROW + getIndex().stage;
}
