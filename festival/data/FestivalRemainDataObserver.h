#pragma once

class FestivalRemainData;

// Told of each step of the festival countdown, with the remain record after the step.
class FestivalRemainDataObserver {
public:
    virtual ~FestivalRemainDataObserver() = default;
    virtual void onRemainDataChanged(int festivalId, FestivalRemainData* remain) = 0;
};
