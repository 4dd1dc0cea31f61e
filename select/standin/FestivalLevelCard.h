#pragma once

#include "select/standin/FestivalStageState.h"
#include "ui/LevelCard.h"

class FestivalStageData;

// The card of one festival stage in the state the player has reached with it.
class FestivalLevelCard : public LevelCard {
public:
    static FestivalLevelCard* create(FestivalStageData* data, Type type, festival::stage::State state);

    festival::stage::State getState() const { return _state; }
    bool isLocked() const override { return _state == festival::stage::LOCKED; }

private:
    FestivalLevelCard() = default;
    bool initWithState(FestivalStageData* data, Type type, festival::stage::State state);

    festival::stage::State _state = festival::stage::LOCKED;
};
