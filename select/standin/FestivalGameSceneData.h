/*
 * Carries the pack, the stage and the result flag into FestivalGameScene; they are set at creation
 * and have no setters.
 */
#pragma once

#include "app/PlinkoraSceneData.h"

class FestivalPackData;
class StageData;

// The festival pack and the stage a festival play scene is opened on.
class FestivalGameSceneData : public PlinkoraSceneData {
public:
    static FestivalGameSceneData* create(FestivalPackData* pack, StageData* stage, bool fromResult);
    ~FestivalGameSceneData() override;

    FestivalPackData* getPackData() const { return _pack; }
    StageData* getStageData() const { return _stage; }
    bool isFromResult() const { return _fromResult; }

private:
    FestivalGameSceneData() = default;
    bool initWithStage(FestivalPackData* pack, StageData* stage, bool fromResult);

    // This and _stage each hold a reference released in the destructor; the getters add none.
    FestivalPackData* _pack = nullptr;
    StageData* _stage = nullptr;
    bool _fromResult = false;
};
