/*
 * The tween only stores the progress; drawing then captures the incoming scene, draws the outgoing
 * one and lays the captured picture over it at that opacity.
 */
#include "platform/transition/TransitionCrossFade.h"

#include "platform/transition/TransitionTween.h"

#include <cmath>
#include <new>

namespace platform {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene)
{
    return initialized(new (std::nothrow) TransitionCrossFade(), duration, scene);
}

TransitionCrossFade::TransitionCrossFade() : _picture(1, 1) {}

void TransitionCrossFade::onEnter()
{
    TransitionScene::onEnter();
    _progress = 0.0f;
    runAnimationThenFinish(TransitionTween::create(_duration, [this](float t) { _progress = t; }));
}

void TransitionCrossFade::drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    // Captured before anything is drawn, so the fallback can still draw both scenes without
    // drawing the outgoing one twice.
    Texture2D* inTexture = _inCapture.capture(renderer, _inScene, flags);
    if (inTexture == nullptr) {
        TransitionScene::drawScenes(renderer, transform, flags);
        return;
    }
    // Drawn whole onto the frame, the outgoing scene gives the pixels its picture would.
    _outScene->visit(renderer, transform, flags);
    // The picture is a single tile, so one opacity fades it whole; progress 0.5 gives 128.
    _picture.tile(0).opacity = static_cast<std::uint8_t>(std::lround(_progress * 255.0f));
    _picture.draw(renderer, inTexture, getContentSize(), transform);
}

} // namespace platform
