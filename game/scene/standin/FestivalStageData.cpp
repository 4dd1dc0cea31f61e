/*
 * Allocates the festival record; there is no init step, so only a failed allocation gives null.
 */
#include "game/scene/standin/FestivalStageData.h"

#include <new>

FestivalStageData* FestivalStageData::create(const stage::remote::Information& remote, int festivalId)
{
    auto* data = new (std::nothrow) FestivalStageData(remote, festivalId);
    return platform::autoreleaseIfInitialized(data, data != nullptr);
}
