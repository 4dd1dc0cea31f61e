/*
 * Converts a flat pack position into the area and stage pair kept by the base class, and back, so
 * the position itself is not stored.
 */
#include "select/standin/FestivalStageData.h"

#include <new>

FestivalStageData* FestivalStageData::create(const stage::remote::Information& remote, int position,
                                             festival::stage::State state)
{
    if (position < 0) {
        return nullptr;
    }
    auto* data = new (std::nothrow) FestivalStageData(remote, position, state);
    return platform::autoreleaseIfInitialized(data, data != nullptr);
}

// With 12 stages per row, position 27 becomes area 2, stage 3, and getPosition gives 2 * 12 + 3 =
// 27.
FestivalStageData::FestivalStageData(const stage::remote::Information& remote, int position,
                                     festival::stage::State state)
    : StageData(USER, remote, stage::Index(position / STAGES_PER_ROW, position % STAGES_PER_ROW)), _state(state)
{
}

int FestivalStageData::getPosition() const
{
    return getIndex().area * STAGES_PER_ROW + getIndex().stage;
}
