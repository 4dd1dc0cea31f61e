#pragma once

#include "ui/LevelCard.h"

// The card of a new stage with the time since publishing on a board in the top-left corner.
class NewArrivalLevelCard : public LevelCard {
public:
    static NewArrivalLevelCard* create(StageData* data, Type type);
    ~NewArrivalLevelCard() override = default;

    bool initWithStageData(StageData* data, Type type) override;

protected:
    NewArrivalLevelCard() = default;
};
