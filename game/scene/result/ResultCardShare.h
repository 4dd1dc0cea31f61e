#pragma once

#include "game/scene/result/ResultCard.h"

// The offer to share the clear image.
class ResultCardShare : public ResultCard {
public:
    static ResultCardShare* create(StageData* stageData);

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardShare() = default;
};
