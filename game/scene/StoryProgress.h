#pragma once

#include "select/StageInformation.h"
#include "core/Uncopyable.h"

// The story progress the play and result scenes need: the current story stage, global
// stage numbers (12 x area + stage + 1, 1 to 516), cleared and playable marks in the
// player data, and the first-clear flag handed from the play to the result scene.
class StoryProgress : private zf::core::Uncopyable {
public:
    static constexpr stage::Area LAST_AREA = 42;
    static constexpr int STAGES_PER_AREA = 12;
    // More cleared stages than this open the next area.
    static constexpr int UNLOCK_THRESHOLD = 8;

    static StoryProgress* getInstance();

    const stage::Information& getCurrentStageInformation() const { return _current; }
    // No effect when the stage's area is not playable.
    void setCurrentStageInformation(const stage::Information& information);

    static int getStageNumber(const stage::Information& information);
    int getCurrentStageNumber() const { return getStageNumber(_current); }
    static stage::Information getNextStageInformation(const stage::Information& information);
    static bool isLastLevelInArea(const stage::Information& information);

    bool isLevelCleared(const stage::Information& information) const;
    // Marks and saves.
    void setLevelCleared(const stage::Information& information);
    bool isPlayable(stage::Area area) const;
    void setPlayable(stage::Area area);
    bool canUnlock(stage::Area area) const;
    bool isAreaAllCleared(stage::Area area) const;
    // False when first is not below last.
    bool isAllCleared(int firstStageNumber, int lastStageNumber) const;

    bool isFirstClear() const { return _firstClear; }
    void setFirstClear(bool firstClear) { _firstClear = firstClear; }

private:
    StoryProgress() = default;
    static bool isStoryArea(stage::Area area) { return area >= 0 && area <= LAST_AREA; }
    int countCleared(stage::Area area) const;

    stage::Information _current;
    bool _firstClear = false;
};
