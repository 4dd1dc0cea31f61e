#pragma once

#include "app/common/PlinkoraScene.h"

class SplashSceneData;

// The first screen: the logo on white while the grid-paper textures are drawn, then a
// 0.4 s cross-fade to the title.
class SplashScene : public PlinkoraScene {
public:
    static constexpr float CROSS_FADE_SECONDS = 0.4f;

    static SplashScene* create(SplashSceneData* data);

    void onEnterTransitionDidFinish() override;

private:
    SplashScene() = default;
    bool initWithData(SplashSceneData* data);
};
