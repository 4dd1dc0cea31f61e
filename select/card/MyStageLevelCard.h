#pragma once

#include "ui/LevelCard.h"

// The card of an own stage: its likes once published, else the private board.
class MyStageLevelCard : public LevelCard {
public:
    static MyStageLevelCard* create(StageData* data, Type type);
    ~MyStageLevelCard() override = default;

    bool initWithStageData(StageData* data, Type type) override;

protected:
    MyStageLevelCard() = default;
};
