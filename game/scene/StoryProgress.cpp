/*
 * Answers questions about story stages by combining fixed area arithmetic with the marks kept in
 * UserDataManager. Areas and stages count from 0, the global stage number from 1. Marking a stage
 * or an area saves the player data at once, while the current stage and the first-clear flag live
 * in this object alone.
 */
#include "game/scene/StoryProgress.h"

#include "player/UserDataManager.h"

StoryProgress* StoryProgress::getInstance()
{
    static StoryProgress instance;
    return &instance;
}

void StoryProgress::setCurrentStageInformation(const stage::Information& information)
{
    if (isPlayable(information.area)) {
        _current = information;
    }
}

int StoryProgress::getStageNumber(const stage::Information& information)
{
    // Area 2, stage 4 gives 12 * 2 + 4 + 1 = 29; isAllCleared does the reverse.
    return STAGES_PER_AREA * information.area + information.stage + 1;
}

stage::Information StoryProgress::getNextStageInformation(const stage::Information& information)
{
    if (isLastLevelInArea(information)) {
        // After area 42 this yields area 43, which isPlayable refuses, so
        // setCurrentStageInformation would keep the old stage.
        return {information.area + 1, 0};
    }
    return {information.area, information.stage + 1};
}

bool StoryProgress::isLastLevelInArea(const stage::Information& information)
{
    return information.stage == STAGES_PER_AREA - 1;
}

bool StoryProgress::isLevelCleared(const stage::Information& information) const
{
    return isPlayable(information.area) && UserDataManager::getInstance()->isLevelCleared(information);
}

void StoryProgress::setLevelCleared(const stage::Information& information)
{
    UserDataManager* data = UserDataManager::getInstance();
    data->setLevelCleared(information);
    data->saveUserData();
}

bool StoryProgress::isPlayable(stage::Area area) const
{
    return isStoryArea(area) && UserDataManager::getInstance()->isPlayable(area);
}

void StoryProgress::setPlayable(stage::Area area)
{
    if (!isStoryArea(area)) {
        return;
    }
    UserDataManager* data = UserDataManager::getInstance();
    data->setPlayable(area);
    data->saveUserData();
}

int StoryProgress::countCleared(stage::Area area) const
{
    // The area is not checked here; both callers test isStoryArea first.
    int cleared = 0;
    for (int stage = 0; stage < STAGES_PER_AREA; ++stage) {
        cleared += UserDataManager::getInstance()->isLevelCleared({area, stage}) ? 1 : 0;
    }
    return cleared;
}

bool StoryProgress::canUnlock(stage::Area area) const
{
    // Nine cleared stages are needed, and area 42 has no next area to open.
    return isStoryArea(area) && area + 1 <= LAST_AREA && countCleared(area) > UNLOCK_THRESHOLD;
}

bool StoryProgress::isAreaAllCleared(stage::Area area) const
{
    return isStoryArea(area) && countCleared(area) == STAGES_PER_AREA;
}

bool StoryProgress::isAllCleared(int firstStageNumber, int lastStageNumber) const
{
    if (firstStageNumber >= lastStageNumber || firstStageNumber < 1) {
        return false;
    }
    for (int number = firstStageNumber; number <= lastStageNumber; ++number) {
        // Number 29 becomes 28 / 12 = 2 and 28 % 12 = 4. Numbers past 516 fall outside the story
        // areas and fail.
        const stage::Information information((number - 1) / STAGES_PER_AREA, (number - 1) % STAGES_PER_AREA);
        if (!isStoryArea(information.area) || !UserDataManager::getInstance()->isLevelCleared(information)) {
            return false;
        }
    }
    return true;
}
