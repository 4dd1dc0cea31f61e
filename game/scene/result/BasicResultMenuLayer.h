#pragma once

#include "game/scene/result/ResultMenuLayer.h"

// The result menu of story stages: replay, share image and coin cards.
class BasicResultMenuLayer : public ResultMenuLayer {
public:
    static BasicResultMenuLayer* create(StageData* stageData, bool completed, const ChoiceCallback& callback);

    std::vector<Choice> availableChoices() const override;

private:
    BasicResultMenuLayer() = default;
};
