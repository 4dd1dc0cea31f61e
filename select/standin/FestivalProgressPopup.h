/*
 * Carries a pack and a cleared count supplied by the caller. Neither is replaced after creation,
 * so the count does not follow later progress and a new popup is needed for that.
 */
#pragma once

#include "select/standin/SimplePopup.h"

class FestivalPackData;

// The reward progress of a festival pack.
class FestivalProgressPopup : public SimplePopup<Popup::FESTIVAL_PROGRESS> {
public:
    static FestivalProgressPopup* create(FestivalPackData* pack, int clearedCount);
    ~FestivalProgressPopup() override;

    FestivalPackData* getPackData() const { return _pack; }
    int getClearedCount() const { return _clearedCount; }

private:
    FestivalProgressPopup() = default;
    bool initWithPack(FestivalPackData* pack, int clearedCount);

    FestivalPackData* _pack = nullptr;
    int _clearedCount = 0;
};
