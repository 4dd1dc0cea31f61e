#include "game/area/Area10.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area10::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area10::getLevelinArea(int)
{
    return nullptr;
}
