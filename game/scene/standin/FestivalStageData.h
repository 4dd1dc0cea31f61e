#pragma once

#include "game/scene/StageData.h"

// The stage record of a festival stage, until the festival events are built: the
// user-stage form with the festival's id.
class FestivalStageData : public StageData {
public:
    static FestivalStageData* create(const stage::remote::Information& remote, int festivalId);

    int getFestivalId() const { return _festivalId; }

private:
    FestivalStageData(const stage::remote::Information& remote, int festivalId)
        : StageData(USER, remote, stage::Index()), _festivalId(festivalId)
    {
    }

    int _festivalId;
};
