#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

class FestivalStageData;

// The open stages of a pack in the order the data lists them; the last one bounds the
// unlock rule.
class FestivalUnlockedStagesData : public platform::Ref, private zf::core::Uncopyable {
public:
    static FestivalUnlockedStagesData* create(int festivalId, const platform::Vector<FestivalStageData*>& stages);

    int getFestivalId() const { return _festivalId; }
    const platform::Vector<FestivalStageData*>& getStages() const { return _stages; }

private:
    FestivalUnlockedStagesData() = default;
    bool init(int festivalId, const platform::Vector<FestivalStageData*>& stages);

    int _festivalId = 0;
    platform::Vector<FestivalStageData*> _stages;
};
