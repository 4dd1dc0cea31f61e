#pragma once

#include "platform/transition/SceneCapture.h"
#include "platform/transition/TextureTiles.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

// The incoming scene fades in over the outgoing one. Both are drawn into textures
// that are blended, so neither scene's own transparency shows through the other.
// Without GL both scenes are simply drawn.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);

    void onEnter() override;

protected:
    TransitionCrossFade();

    void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    float _progress = 0.0f;
    SceneCapture _outCapture;
    SceneCapture _inCapture;
    TextureTiles _picture;
};

} // namespace platform
