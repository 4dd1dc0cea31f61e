#pragma once

#include "select/StageInformation.h"

// The story progress: the stage being played, global stage numbers (1 to 516), and the
// cleared and playable marks, which live in the player record and are saved at once.
class LevelManager {
public:
    // The area id that names no area; it is never playable.
    static constexpr stage::Area NO_AREA = 43;
    // More cleared stages of an area than this open the next one.
    static constexpr int UNLOCK_THRESHOLD = 8;

    static LevelManager* getInstance();

    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Ignored when the stage's area is not playable.
    void setCurrentStageInformation(const stage::Information& information);
    stage::Information getCurrentStageInformation() const { return _current; }
    int getCurrentStageNumber() const { return getStageNumber(_current); }

    static int getStageNumber(const stage::Information& information);
    // Numbers below 1 read as 1; numbers past the last stage answer no area.
    static stage::Information convertToStageInformationFromNumber(int number);
    static int getAllStageNum();

    bool isPlayable(const stage::Area& area) const;
    void setPlayable(const stage::Area& area);
    bool isLevelCleared(const stage::Information& information) const;
    void setLevelCleared(const stage::Information& information);

    static bool isLastLevelInArea(const stage::Information& information);
    static stage::Information getNextStageInformation(const stage::Information& information);

    bool canUnlock(const stage::Area& area) const;
    // The area it opened, or no area.
    int setLatestAreaPlayableIfNeeded();

    int countClearedStage() const;
    bool isAreaAllCleared(const stage::Area& area) const;
    // Every number from first to last cleared; false unless first is below last.
    bool isAllCleared(int first, int last) const;
    bool isInTutorial() const;

    void setFirstClear(bool firstClear) { _firstClear = firstClear; }
    bool isFirstClear() const { return _firstClear; }

private:
    LevelManager() = default;

    int countClearedInArea(const stage::Area& area) const;

    stage::Information _current;
    bool _firstClear = false;
};
