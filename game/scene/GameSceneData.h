#pragma once

#include "game/scene/AbstractGameSceneData.h"
#include "pen/Category.h"

#include <vector>

class PenTrialData;
class StageData;

// What a story play scene is opened with: the stage, its retry count (0 for a fresh
// start) and the pen-trial state read when the data is made.
class GameSceneData : public AbstractGameSceneData {
public:
    static GameSceneData* create(StageData* stage, int retryCount);
    ~GameSceneData() override;

    StageData* getStageData() const { return _stage; }
    int getRetryCount() const { return _retryCount; }
    PenTrialData* getPenTrial() const { return _penTrial; }
    std::vector<Category> getTrialPenCategories() const;

    // The base sheets, the stage's hint sheet, the trial pen's sheet and the trial thumbnails.
    std::vector<std::string> getSpriteFramesFiles() const override;
    std::vector<std::string> getSEFiles() const override;

private:
    GameSceneData() = default;
    bool initWithStageData(StageData* stage, int retryCount);

    StageData* _stage = nullptr;
    int _retryCount = 0;
    PenTrialData* _penTrial = nullptr;
};
