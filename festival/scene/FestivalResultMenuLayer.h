#pragma once

#include "game/scene/result/ResultMenuLayer.h"

// The result menu of festival plays: replay, share image and reward-video cards.
class FestivalResultMenuLayer : public ResultMenuLayer {
public:
    static FestivalResultMenuLayer* create(StageData* stageData, bool completed, const ChoiceCallback& callback);

    std::vector<Choice> availableChoices() const override;

private:
    FestivalResultMenuLayer() = default;
};
