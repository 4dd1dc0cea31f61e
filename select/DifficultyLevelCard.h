#pragma once

#include "ui/LevelCard.h"

// The card of a level-folder stage with its clear rate on a board in the top-left corner.
class DifficultyLevelCard : public LevelCard {
public:
    static DifficultyLevelCard* create(StageData* data, Type type);
    ~DifficultyLevelCard() override = default;

    bool initWithStageData(StageData* data, Type type) override;

protected:
    DifficultyLevelCard() = default;
};
