/*
 * Gives a newly created level on each call, whatever stage information is passed.
 */
#include "game/system/AreaSelector.h"

#include "game/system/Level.h"

Level* AreaSelector::getStageInArea(const stage::Information&)
{
    return Level::create();
}
