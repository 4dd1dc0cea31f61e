#pragma once

#include "select/standin/StandInScene.h"

class CraftGameSceneData;

// The play scene of a user-made stage, until it is built: the back key returns to the
// hub on the played stage.
class CraftGameScene : public StandInScene {
public:
    static CraftGameScene* create(CraftGameSceneData* data);

    CraftGameSceneData* getData() const;

protected:
    Folder::Type getReturnFolder() const override;
    LevelSelect::Mode getReturnMode() const override;
    stage::Index getReturnIndex() const override;

private:
    CraftGameScene() = default;
};
