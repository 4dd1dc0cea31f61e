#pragma once

// The game platform's achievements, until the online services define them: nothing is
// reported.
class AchievementUtil {
public:
    AchievementUtil() = delete;

    static void checkAchievementAreaAllClear() {}
    static void reportStageClear() {}
};
