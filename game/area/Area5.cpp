#include "game/area/Area5.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area5::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area5::getLevelinArea(int)
{
    return nullptr;
}
