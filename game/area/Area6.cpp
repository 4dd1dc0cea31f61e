#include "game/area/Area6.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area6::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area6::getLevelinArea(int)
{
    return nullptr;
}
