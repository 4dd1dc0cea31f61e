/*
 * Counts story progress afresh from the player data at each call.
 */
#include "player/standin/LevelManager.h"

#include "player/UserData.h"
#include "player/UserDataManager.h"

LevelManager* LevelManager::getInstance()
{
    static LevelManager instance;
    return &instance;
}

int LevelManager::countClearedStage() const
{
    int count = 0;
    // LAST_AREA is itself an area, hence <=; a last area of 2 with 10 stages each would give 30
    // checks.
    for (stage::Area area = 0; area <= UserData::LAST_AREA; ++area) {
        for (int stage = 0; stage < UserData::STAGES_PER_AREA; ++stage) {
            count += UserDataManager::getInstance()->isLevelCleared(stage::Information(area, stage)) ? 1 : 0;
        }
    }
    return count;
}
