#pragma once

#include "game/scene/ResultMenuLayer.h"

// The result menu of festival plays, until the festival events are built: replay,
// share image and coin cards.
class FestivalResultMenuLayer : public ResultMenuLayer {
public:
    static FestivalResultMenuLayer* create(StageData* stageData, bool completed, const ChoiceCallback& callback);

    std::vector<Choice> availableChoices() const override;

private:
    FestivalResultMenuLayer() = default;
};
