#pragma once

#include "game/scene/result/ResultCard.h"
#include "platform/base/Color.h"

// Likes the user stage: a grey icon that turns blue once the stage is liked and stays so.
class ResultCardLike : public ResultCard {
public:
    static const platform::Color3B ACTIVE_COLOR;

    static ResultCardLike* create(StageData* stageData);

    void setActivated(bool activated) override;

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardLike() = default;
};
