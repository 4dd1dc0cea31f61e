#include "game/area/Area7.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area7::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area7::getLevelinArea(int)
{
    return nullptr;
}
