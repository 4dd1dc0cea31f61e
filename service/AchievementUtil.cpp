/*
 * Turns the player's cleared stages and areas into achievement unlocks on the game platform.
 * Static tables, built on first use, link achievement ids to their conditions, and the report
 * methods compare them with LevelManager's state on each call. Nothing about earlier reports is
 * remembered here.
 */
#include "service/AchievementUtil.h"

#include "core/bridge/GamePlatformManager.h"
#include "game/area/LevelManager.h"
#include "service/ServiceSettings.h"

#include <algorithm>

namespace {

constexpr float FULL_PROGRESS = 100.0f;
constexpr int STAGES_PER_MILESTONE = 10;
constexpr int AREA_COUNT = 43;

} // namespace

const std::map<std::string, int>& AchievementUtil::stageClearAchievements()
{
    static const std::map<std::string, int> table = [] {
        std::map<std::string, int> milestones;
        int threshold = 0;
        for (const char* id : service_settings::STAGE_CLEAR_ACHIEVEMENT_IDS) {
            // Thresholds follow the order of the id list: the first id gets 10, the second 20.
            // Reordering the list would move ids to other milestones.
            threshold += STAGES_PER_MILESTONE;
            milestones[id] = threshold;
        }
        return milestones;
    }();
    return table;
}

const std::map<int, std::string>& AchievementUtil::areaAllClearAchievements()
{
    static const std::map<int, std::string> table;
    return table;
}

void AchievementUtil::reportStageClear()
{
    const int cleared = LevelManager::getInstance()->countClearedStage();
    std::map<std::string, float> progressById;
    for (const auto& [id, threshold] : stageClearAchievements()) {
        // Integer division drops partial progress: with 25 cleared stages, threshold 10 gives 2,
        // or 200 before the cap, while threshold 30 gives 0 and is left out.
        const float progress = static_cast<float>(cleared / threshold) * FULL_PROGRESS;
        if (progress > 0.0f) {
            progressById[id] = std::min(progress, FULL_PROGRESS);
        }
    }
    if (!progressById.empty()) {
        zf::core::GamePlatformManager::getInstance()->unlockAchievements(progressById);
    }
}

void AchievementUtil::reportAreaAllClear()
{
    const stage::Area area = LevelManager::getInstance()->getCurrentStageInformation().area;
    // The table is keyed from 1 while areas count from 0, so area 0 looks up key 1.
    const auto found = areaAllClearAchievements().find(area + 1);
    if (found != areaAllClearAchievements().end() && LevelManager::getInstance()->isAreaAllCleared(area)) {
        zf::core::GamePlatformManager::getInstance()->unlockAchievement(found->second, FULL_PROGRESS);
    }
}

void AchievementUtil::checkAchievementAreaAllClear()
{
    std::map<std::string, float> progressById;
    for (stage::Area area = 0; area < AREA_COUNT; ++area) {
        const auto found = areaAllClearAchievements().find(area + 1);
        if (found != areaAllClearAchievements().end() && LevelManager::getInstance()->isAreaAllCleared(area)) {
            progressById[found->second] = FULL_PROGRESS;
        }
    }
    if (!progressById.empty()) {
        zf::core::GamePlatformManager::getInstance()->unlockAchievements(progressById);
    }
}
