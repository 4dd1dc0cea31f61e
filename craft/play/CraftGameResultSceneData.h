#pragma once

#include "craft/play/CraftSourceType.h"
#include "game/scene/result/AbstractGameResultSceneData.h"
#include "select/table/Folder.h"

class StageData;

// What the result of a user-stage play is opened with: the played level, whether it was
// cleared, the stage, its hub folder and where the play was started.
class CraftGameResultSceneData : public AbstractGameResultSceneData {
public:
    static CraftGameResultSceneData* create(Level* playedLevel, GraphPaper::Type graphType, bool completed,
                                            StageData* stageData, Folder::Type folder, craft::source::Type source);
    ~CraftGameResultSceneData() override;

    bool isCompleted() const { return _completed; }
    StageData* getStageData() const { return _stageData; }
    Folder::Type getFolderType() const { return _folder; }
    craft::source::Type getSourceType() const { return _source; }

    // The base's sheets, then the builder, country, gimmick and hub sheets.
    std::vector<std::string> getSpriteFramesFiles() const override;

private:
    CraftGameResultSceneData() = default;
    bool initWithPlay(Level* playedLevel, GraphPaper::Type graphType, bool completed, StageData* stageData,
                      Folder::Type folder, craft::source::Type source);

    bool _completed = false;
    StageData* _stageData = nullptr;
    Folder::Type _folder = Folder::NONE;
    craft::source::Type _source = craft::source::NONE;
};
