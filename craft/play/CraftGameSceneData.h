#pragma once

#include "craft/play/CraftSourceType.h"
#include "game/scene/AbstractGameSceneData.h"
#include "select/table/Folder.h"

class StageData;

// What a user-stage play is opened with: the stage, the hub folder it belongs to, where
// it was started, and whether the stage differs from its stored copy.
class CraftGameSceneData : public AbstractGameSceneData {
public:
    // The stage JSON is the stage's web record's structure; null without stage data.
    static CraftGameSceneData* create(StageData* stageData, Folder::Type folder, craft::source::Type source,
                                      bool retry);
    ~CraftGameSceneData() override;

    StageData* getStageData() const { return _stageData; }
    Folder::Type getFolderType() const { return _folder; }
    craft::source::Type getSourceType() const { return _source; }
    bool isEdited() const { return _edited; }
    void setEdited(bool edited) { _edited = edited; }
    // The stage is stored under the id now: the record takes it and no longer differs.
    void setSavedStageId(const std::string& stageId);

    // The play sheets, the builder sheets, then one thumbnail sheet per owned pen category.
    std::vector<std::string> getSpriteFramesFiles() const override;
    std::vector<std::string> getSEFiles() const override;

private:
    CraftGameSceneData() = default;
    bool initWithStage(StageData* stageData, Folder::Type folder, craft::source::Type source, bool retry);

    StageData* _stageData = nullptr;
    Folder::Type _folder = Folder::NONE;
    craft::source::Type _source = craft::source::NONE;
    bool _edited = false;
};
