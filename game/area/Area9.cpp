#include "game/area/Area9.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area9::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area9::getLevelinArea(int)
{
    return nullptr;
}
