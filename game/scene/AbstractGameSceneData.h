#pragma once

#include "app/common/PlinkoraSceneData.h"
#include "select/StageInformation.h"

#include <string>
#include <vector>

// What every play scene is opened with: a story stage or the stage JSON of a user-made
// stage (non-empty JSON wins), and whether the play repeats the one before.
class AbstractGameSceneData : public PlinkoraSceneData {
public:
    ~AbstractGameSceneData() override = 0;

    const stage::Information& getStageInformation() const { return _stageInformation; }
    const std::string& getStageJson() const { return _stageJson; }
    bool isRetry() const { return _retry; }

    // The play sheets, then the sheet of the player's pen category.
    std::vector<std::string> getSpriteFramesFiles() const override;
    std::vector<std::string> getBGMFiles() const override;
    std::vector<std::string> getSEFiles() const override;

protected:
    AbstractGameSceneData() = default;
    bool initWithStage(const stage::Information& information, bool retry);
    bool initWithJson(const std::string& json, bool retry);
    void setStageJson(const std::string& json) { _stageJson = json; }

private:
    stage::Information _stageInformation;
    std::string _stageJson;
    bool _retry = false;
};
