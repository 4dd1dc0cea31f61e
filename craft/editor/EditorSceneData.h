#pragma once

#include "game/scene/AbstractGameSceneData.h"

#include <string>
#include <vector>

class StageData;

// The own stage an editor is opened on, the stage JSON handed to the save questions, and
// whether the stage already differs from its stored version.
class EditorSceneData : public AbstractGameSceneData {
public:
    static EditorSceneData* create(StageData* stageData);
    ~EditorSceneData() override;

    StageData* getStageData() const { return _stageData; }
    // The JSON getStageJson gives from now on; the stage record keeps its structure.
    using AbstractGameSceneData::setStageJson;
    // The stage as the service now stores it, at the same index; the edited flag clears.
    void setStoredStage(const std::string& stageId, const std::string& structure);
    bool isEdited() const { return _edited; }
    void setEdited(bool edited) { _edited = edited; }

    // The play sheets, then the editor's five.
    std::vector<std::string> getSpriteFramesFiles() const override;

private:
    EditorSceneData() = default;
    bool initWithStageData(StageData* stageData);

    StageData* _stageData = nullptr;
    bool _edited = false;
};
