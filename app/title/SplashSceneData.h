#pragma once

#include "app/common/PlinkoraSceneData.h"

// The splash sheet; no music and no sound effects.
class SplashSceneData : public PlinkoraSceneData {
public:
    static SplashSceneData* create();

    std::vector<std::string> getSpriteFramesFiles() const override;

private:
    SplashSceneData() = default;
};
