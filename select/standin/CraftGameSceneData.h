#pragma once

#include "game/scene/AbstractGameSceneData.h"
#include "select/Folder.h"
#include "select/standin/CraftSourceType.h"

class StageData;

// What a user-stage play is opened with: the stage (its structure is the played JSON),
// the hub folder it came from, where it was started, and whether a test-played stage
// differs from its stored version.
class CraftGameSceneData : public AbstractGameSceneData {
public:
    static CraftGameSceneData* create(StageData* stage, Folder::Type folder, craft::source::Type source,
                                      bool fromResult);
    ~CraftGameSceneData() override;

    StageData* getStageData() const { return _stage; }
    Folder::Type getFolderType() const { return _folder; }
    craft::source::Type getSourceType() const { return _source; }
    bool isFromResult() const { return _fromResult; }
    bool isEdited() const { return _edited; }
    void setEdited(bool edited) { _edited = edited; }

private:
    CraftGameSceneData() = default;
    bool initWithStage(StageData* stage, Folder::Type folder, craft::source::Type source, bool fromResult);

    StageData* _stage = nullptr;
    Folder::Type _folder = Folder::BASIC;
    craft::source::Type _source = craft::source::STAGE_SELECT;
    bool _fromResult = false;
    bool _edited = false;
};
