#include "game/area/Area8.h"

namespace {

constexpr int STAGE_COUNT = 12;

} // namespace

int Area8::getNumberOfStages()
{
    return STAGE_COUNT;
}

// The stages of this area are being written; until then none builds.
Level* Area8::getLevelinArea(int)
{
    return nullptr;
}
