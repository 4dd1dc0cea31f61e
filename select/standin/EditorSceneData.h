#pragma once

#include "app/PlinkoraSceneData.h"

class StageData;

// The own stage an editor is opened on.
class EditorSceneData : public PlinkoraSceneData {
public:
    static EditorSceneData* create(StageData* stage);
    ~EditorSceneData() override;

    StageData* getStageData() const { return _stage; }

private:
    EditorSceneData() = default;
    bool initWithStage(StageData* stage);

    StageData* _stage = nullptr;
};
