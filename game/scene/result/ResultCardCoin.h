#pragma once

#include "game/scene/result/ResultCard.h"

// The offer to earn coins with a reward video; offered with a network and a video ready.
class ResultCardCoin : public ResultCard {
public:
    static ResultCardCoin* create(StageData* stageData);

    bool canShow() const override;

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardCoin() = default;
};
