#pragma once

#include "ui/LevelCard.h"

// The card of a level-folder stage with its clear rate on a board in the top-left corner.
class DifficultyLevelCard : public LevelCard {
public:
    static DifficultyLevelCard* create(StageData* data, Type type);
    ~DifficultyLevelCard() override = default;

    bool initWithStageData(StageData* data, Type type) override;

    // Clears per play in percent; 0 without a play or without a clear.
    static float clearRate(int successes, int challenges);

protected:
    DifficultyLevelCard() = default;
};
