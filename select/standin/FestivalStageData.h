#pragma once

#include "game/scene/StageData.h"
#include "select/standin/FestivalStageState.h"

// One stage of a festival pack: a user-made stage record at its position in the pack.
class FestivalStageData : public StageData {
public:
    // Index (position / 12, position % 12); null for a negative position.
    static FestivalStageData* create(const stage::remote::Information& remote, int position,
                                     festival::stage::State state);

    festival::stage::State getState() const { return _state; }
    void setState(festival::stage::State state) { _state = state; }
    // Area x 12 + stage.
    int getPosition() const;
    // The festival the stage belongs to; 0 until set.
    int getFestivalId() const { return _festivalId; }
    void setFestivalId(int festivalId) { _festivalId = festivalId; }

private:
    FestivalStageData(const stage::remote::Information& remote, int position, festival::stage::State state);

    festival::stage::State _state;
    int _festivalId = 0;
};
