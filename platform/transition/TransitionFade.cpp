/*
 * A tween drives the progress from which both the visible scene and the layer's opacity are
 * derived. The scenes swap at the midpoint, where the layer is opaque and hides the change.
 */
#include "platform/transition/TransitionFade.h"

#include "platform/render/LayerColor.h"
#include "platform/transition/TransitionTween.h"

#include <cmath>
#include <new>

namespace platform {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    return initialized(new (std::nothrow) TransitionFade(color), duration, scene);
}

void TransitionFade::onEnter()
{
    TransitionScene::onEnter();
    _layer = LayerColor::create(Color4B(_color, 0));
    addChild(_layer);
    // Sets the starting state at once, without waiting for the tween's first step.
    show(0.0f);
    runAnimationThenFinish(TransitionTween::create(_duration, [this](float t) { show(t); }));
}

void TransitionFade::show(float progress)
{
    bool firstHalf = progress < 0.5f;
    _outScene->setVisible(firstHalf);
    _inScene->setVisible(!firstHalf);
    // Rises from 0 to 1 at the midpoint and falls back: 0.25 and 0.75 both give 0.5.
    float cover = 1.0f - std::fabs(progress * 2.0f - 1.0f);
    _layer->setOpacity(static_cast<std::uint8_t>(std::lround(cover * 255.0f)));
}

} // namespace platform
