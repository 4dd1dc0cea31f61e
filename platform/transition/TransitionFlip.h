#pragma once

#include "platform/transition/SceneCapture.h"
#include "platform/transition/TextureTiles.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

// The screen turns over like a card, in perspective: the outgoing scene turns away
// during the first half, the incoming one turns in during the second. The zooming
// kinds also move back and forth while turning. Each scene is drawn into a texture
// that is shown on a bent grid; without GL the scenes are only shown and hidden.
class TransitionFlip : public TransitionScene {
public:
    // The axis the screen turns around.
    enum class Axis { VERTICAL, HORIZONTAL, DIAGONAL };

    static TransitionFlip* create(float duration, Scene* scene, Axis axis, Orientation orientation, bool zoom);

    void onEnter() override;

protected:
    TransitionFlip(Axis axis, Orientation orientation, bool zoom);

    void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    void show(float progress);

    Axis _axis;
    Orientation _orientation;
    bool _zoom;
    float _progress = 0.0f;
    SceneCapture _capture;
    TextureTiles _grid;
};

} // namespace platform
