#include "game/area/Area11.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area11::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area11::getLevelinArea(int)
{
    return nullptr;
}
