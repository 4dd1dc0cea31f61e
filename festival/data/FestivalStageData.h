#pragma once

#include "game/scene/StageData.h"

// One stage of a festival pack: a user-made stage record at its position in the pack,
// with its festival and its release time.
class FestivalStageData : public StageData {
public:
    // Index (position / 12, position % 12); null for a negative position.
    static FestivalStageData* create(const stage::remote::Information& record, int position, int festivalId,
                                     int releaseTime);

    int getFestivalId() const { return _festivalId; }
    // Seconds since the Unix epoch.
    int getReleaseTime() const { return _releaseTime; }
    // Area x 12 + stage.
    int getPosition() const;
    const std::string& getStageId() const { return getRemoteInformation().stageId; }

private:
    FestivalStageData(const stage::remote::Information& record, int position, int festivalId, int releaseTime);

    int _festivalId;
    int _releaseTime;
};
