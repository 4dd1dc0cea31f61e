#pragma once

#include "ui/LevelCard.h"

// The card of a user-made stage with its likes on a board in the top-left corner.
class RemoteLevelCard : public LevelCard {
public:
    static RemoteLevelCard* create(StageData* data, Type type);
    ~RemoteLevelCard() override = default;

    bool initWithStageData(StageData* data, Type type) override;

protected:
    RemoteLevelCard() = default;
};
