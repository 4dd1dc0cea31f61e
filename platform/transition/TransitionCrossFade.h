#pragma once

#include "platform/transition/SceneCapture.h"
#include "platform/transition/TextureTiles.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

// The incoming scene fades in over the outgoing one, drawn into a texture that is blended
// over it, so that the incoming scene's own layers do not show through each other as it
// fades. Without GL both scenes are simply drawn.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);

    void onEnter() override;

protected:
    TransitionCrossFade();

    void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    float _progress = 0.0f;
    SceneCapture _inCapture;
    TextureTiles _picture;
};

} // namespace platform
