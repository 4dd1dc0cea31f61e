/*
 * Turns an area and stage index into one running number from 1 and back by walking the areas'
 * stage counts, and answers questions on progress from the player record. A stage counts as
 * cleared only while its area is playable, because the clear test goes through the playable test
 * first. Marking a stage cleared saves at once but does not go on to open an area;
 * setLatestAreaPlayableIfNeeded does that and counts the marks already set.
 */
#include "game/area/LevelManager.h"

#include "game/area/AreaSelector.h"
#include "player/data/UserDataManager.h"

LevelManager* LevelManager::getInstance()
{
    static LevelManager instance;
    return &instance;
}

void LevelManager::setCurrentStageInformation(const stage::Information& information)
{
    if (!isPlayable(information.area)) {
        return;
    }
    _current = information;
}

int LevelManager::getStageNumber(const stage::Information& information)
{
    int number = 0;
    for (stage::Area area = 0; area < information.area; ++area) {
        number += AreaSelector::getStageNumInArea(area);
    }
    // Area 2, stage 4 has two areas of 12 before it and becomes 24 + 4 + 1 = 29.
    return number + information.stage + 1;
}

stage::Information LevelManager::convertToStageInformationFromNumber(int number)
{
    int remaining = number < 1 ? 1 : number;
    for (stage::Area area = 0; area < AreaSelector::AREA_COUNT; ++area) {
        const int count = AreaSelector::getStageNumInArea(area);
        // Number 29 leaves 17 after area 0 and 5 after area 1, which fits in area 2 as index 4.
        if (remaining <= count) {
            return stage::Information(area, remaining - 1);
        }
        remaining -= count;
    }
    return stage::Information(NO_AREA, 0);
}

int LevelManager::getAllStageNum()
{
    int total = 0;
    for (stage::Area area = 0; area < AreaSelector::AREA_COUNT; ++area) {
        total += AreaSelector::getStageNumInArea(area);
    }
    return total;
}

bool LevelManager::isPlayable(const stage::Area& area) const
{
    // NO_AREA is turned away first, so the player record is not asked about it.
    return area != NO_AREA && UserDataManager::getInstance()->isPlayable(area);
}

void LevelManager::setPlayable(const stage::Area& area)
{
    UserDataManager::getInstance()->setPlayable(area);
    UserDataManager::getInstance()->saveUserData();
}

bool LevelManager::isLevelCleared(const stage::Information& information) const
{
    return isPlayable(information.area) && UserDataManager::getInstance()->isLevelCleared(information);
}

void LevelManager::setLevelCleared(const stage::Information& information)
{
    UserDataManager::getInstance()->setLevelCleared(information);
    UserDataManager::getInstance()->saveUserData();
}

bool LevelManager::isLastLevelInArea(const stage::Information& information)
{
    return information.stage == AreaSelector::getStageNumInArea(information.area) - 1;
}

stage::Information LevelManager::getNextStageInformation(const stage::Information& information)
{
    if (information.stage + 1 < AreaSelector::getStageNumInArea(information.area)) {
        return stage::Information(information.area, information.stage + 1);
    }
    // Stepping past stage 11 of area 42 gives area 43, which is NO_AREA, so the caller must check
    // before playing it.
    return stage::Information(information.area + 1, 0);
}

int LevelManager::countClearedInArea(const stage::Area& area) const
{
    int count = 0;
    for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
        count += isLevelCleared(stage::Information(area, index)) ? 1 : 0;
    }
    return count;
}

bool LevelManager::canUnlock(const stage::Area& area) const
{
    if (area + 1 >= AreaSelector::AREA_COUNT) {
        return false;
    }
    // The comparison is strict: with 8 clears the next area stays shut, with 9 it may open.
    return countClearedInArea(area) > UNLOCK_THRESHOLD;
}

int LevelManager::setLatestAreaPlayableIfNeeded()
{
    const stage::Area latest = UserDataManager::getInstance()->getLatestArea();
    const stage::Area next = latest + 1;
    // The second test keeps an area that is already open from being saved and reported as new.
    if (canUnlock(latest) && !isPlayable(next)) {
        setPlayable(next);
        return next;
    }
    return NO_AREA;
}

int LevelManager::countClearedStage() const
{
    int count = 0;
    for (stage::Area area = 0; area < AreaSelector::AREA_COUNT; ++area) {
        count += countClearedInArea(area);
    }
    return count;
}

bool LevelManager::isAreaAllCleared(const stage::Area& area) const
{
    const int count = AreaSelector::getStageNumInArea(area);
    for (int index = 0; index < count; ++index) {
        if (!isLevelCleared(stage::Information(area, index))) {
            return false;
        }
    }
    // An area that holds no stages skips the loop and counts as all cleared.
    return true;
}

bool LevelManager::isAllCleared(int first, int last) const
{
    if (first >= last) {
        return false;
    }
    for (int number = first; number <= last; ++number) {
        // Numbers past the last stage turn into NO_AREA, which is never cleared, so a range that
        // runs over the end answers false.
        if (!isLevelCleared(convertToStageInformationFromNumber(number))) {
            return false;
        }
    }
    return true;
}

bool LevelManager::isInTutorial() const
{
    return !isLevelCleared(stage::Information(0, 0));
}
