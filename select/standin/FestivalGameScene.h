#pragma once

#include "select/standin/StandInScene.h"

class FestivalGameSceneData;

// The festival play scene, until festivals are built: the back key returns to the
// festival table on the played stage.
class FestivalGameScene : public StandInScene {
public:
    static FestivalGameScene* create(FestivalGameSceneData* data);
    FestivalGameSceneData* getData() const;

protected:
    Folder::Type getReturnFolder() const override { return Folder::BASIC; }
    LevelSelect::Mode getReturnMode() const override { return LevelSelect::FESTIVAL_TABLE; }
    stage::Index getReturnIndex() const override;

private:
    FestivalGameScene() = default;
};
