#pragma once

#include <map>
#include <string>

// The game platform's achievements for the player's story progress: one per ten
// cleared stages up to 200, and one per fully cleared area listed in the area table.
class AchievementUtil {
public:
    AchievementUtil() = delete;

    // Achievement id to the cleared-stage count that unlocks it.
    static const std::map<std::string, int>& stageClearAchievements();
    // Area number (area index + 1) to its achievement id.
    static const std::map<int, std::string>& areaAllClearAchievements();

    // Unlocks every milestone reached so far, again each time.
    static void reportStageClear();
    // Unlocks the current story stage's area when all its stages are cleared.
    static void reportAreaAllClear();
    // Unlocks every fully cleared area.
    static void checkAchievementAreaAllClear();
};
