#pragma once

#include "game/scene/AbstractGameSceneData.h"
#include "ui/GraphPaper.h"

class FestivalPackData;
class StageData;

// What a festival play is opened with: the pack, the stage (its stage JSON is played),
// the festival's grid paper and whether the play repeats the one before.
class FestivalGameSceneData : public AbstractGameSceneData {
public:
    static FestivalGameSceneData* create(FestivalPackData* pack, StageData* stage, bool retry);
    ~FestivalGameSceneData() override;

    FestivalPackData* getPackData() const { return _pack; }
    StageData* getStageData() const { return _stage; }
    GraphPaper::Type getGraphType() const { return _graphType; }

    // The play sheets, then the droids' sheet.
    std::vector<std::string> getSpriteFramesFiles() const override;

private:
    FestivalGameSceneData() = default;
    bool initWithPack(FestivalPackData* pack, StageData* stage, bool retry);

    FestivalPackData* _pack = nullptr;
    StageData* _stage = nullptr;
    GraphPaper::Type _graphType = GraphPaper::STANDARD;
};
