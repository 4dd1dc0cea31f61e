#pragma once

#include "app/PlinkoraScene.h"

class LevelSelectSceneData;

// The hub scene: for now an empty screen that keeps the data it was opened with.
class LevelSelectScene : public PlinkoraScene {
public:
    static LevelSelectScene* create(LevelSelectSceneData* data);

    LevelSelectSceneData* getLevelSelectSceneData() const;

private:
    LevelSelectScene() = default;
};
