#pragma once

#include "game/scene/result/ResultMenuLayer.h"

// The result menu of user-stage plays: builder, like, favourite, coin and replay cards,
// closer together than the story's.
class CraftResultMenuLayer : public ResultMenuLayer {
public:
    static constexpr int CARD_SPACING = 15;

    static CraftResultMenuLayer* create(StageData* stageData, bool completed, const ChoiceCallback& callback);

    std::vector<Choice> availableChoices() const override;
    LayoutParams getLayoutParams() const override;

private:
    CraftResultMenuLayer() = default;
};
