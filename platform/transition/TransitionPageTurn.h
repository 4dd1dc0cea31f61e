#pragma once

#include "platform/transition/SceneCapture.h"
#include "platform/transition/TextureTiles.h"
#include "platform/transition/TransitionScene.h"

namespace platform {

// The outgoing scene turns off like a page hinged at the left edge, uncovering the
// incoming one; backwards, the incoming page turns on over the outgoing scene. The
// page is drawn into a texture shown on a bent grid; without GL the page is drawn
// flat until the end.
class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);

    void onEnter() override;

protected:
    explicit TransitionPageTurn(bool backwards);

    void sceneOrder() override;
    void drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    bool _backwards;
    float _progress = 0.0f;
    SceneCapture _capture;
    TextureTiles _grid;
};

} // namespace platform
