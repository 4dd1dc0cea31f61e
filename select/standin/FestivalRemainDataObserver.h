#pragma once

class FestivalRemainData;

// Told of the announced festival's countdown once a second, the last time when it ends.
class FestivalRemainDataObserver {
public:
    virtual ~FestivalRemainDataObserver() = default;
    virtual void onRemainDataChanged(int festivalId, FestivalRemainData* remain) = 0;
};
