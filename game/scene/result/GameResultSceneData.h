#pragma once

#include "game/scene/result/AbstractGameResultSceneData.h"

class ResultEventData;
class StageData;

// What the story result scene is opened with: the played stage, whether the play
// cleared it, and what the play unlocked with its retry count.
class GameResultSceneData : public AbstractGameResultSceneData {
public:
    static GameResultSceneData* create(Level* playedLevel, GraphPaper::Type graphType, StageData* stage, bool completed,
                                       ResultEventData* eventData);
    ~GameResultSceneData() override;

    StageData* getStageData() const { return _stage; }
    bool isCompleted() const { return _completed; }
    ResultEventData* getEventData() const { return _eventData; }

    // The base sheets, then "home_scene" and "pen_hint".
    std::vector<std::string> getSpriteFramesFiles() const override;
    // "home_scene": of the result, only the pen hints show a picture of it.
    std::vector<std::string> getSpriteFramesFilesReadOnLookUp() const override;
    // The base sounds, then "se_ball_appear" and "se_coin" twice.
    std::vector<std::string> getSEFiles() const override;

private:
    GameResultSceneData() = default;
    bool initWithPlay(Level* playedLevel, GraphPaper::Type graphType, StageData* stage, bool completed,
                      ResultEventData* eventData);

    StageData* _stage = nullptr;
    bool _completed = false;
    ResultEventData* _eventData = nullptr;
};
