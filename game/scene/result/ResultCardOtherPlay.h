#pragma once

#include "game/scene/result/ResultCard.h"

// The offer to watch other players' replays of the stage; offered while the recorder is idle and able.
class ResultCardOtherPlay : public ResultCard {
public:
    static ResultCardOtherPlay* create(StageData* stageData);

    // Recording is supported, automatic recording is on and nothing is being recorded.
    static bool isRecorderReady();

    bool canShow() const override;

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardOtherPlay() = default;
};
