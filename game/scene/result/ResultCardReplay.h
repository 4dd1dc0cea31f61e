#pragma once

#include "game/scene/result/ResultCard.h"

// The offer to watch the replay of this play; offered when plays are recorded and the recorder is idle and able.
class ResultCardReplay : public ResultCard {
public:
    static ResultCardReplay* create(StageData* stageData);

    bool canShow() const override;

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardReplay() = default;
};
