/*
 * Drives the scale and rotation of both scenes from one tween, giving each scene its own half of
 * the progress.
 */
#include "platform/transition/TransitionRotateZoom.h"

#include "platform/transition/TransitionTween.h"

#include <algorithm>
#include <new>

namespace platform {

namespace {
constexpr float TURN_DEGREES = 720.0f;
} // namespace

TransitionRotateZoom* TransitionRotateZoom::create(float duration, Scene* scene)
{
    return initialized(new (std::nothrow) TransitionRotateZoom(), duration, scene);
}

void TransitionRotateZoom::onEnter()
{
    TransitionScene::onEnter();
    show(0.0f);
    runAnimationThenFinish(TransitionTween::create(_duration, [this](float t) { show(t); }));
}

void TransitionRotateZoom::show(float progress)
{
    // At progress 0.75 outPart is held at 1 and inPart is 0.5, so the outgoing scene has scale 0
    // and the incoming one is at half size, turned 360 degrees.
    float outPart = std::min(progress * 2.0f, 1.0f);
    float inPart = std::max(progress * 2.0f - 1.0f, 0.0f);
    _outScene->setScale(1.0f - outPart);
    _outScene->setRotation(TURN_DEGREES * outPart);
    _inScene->setScale(inPart);
    _inScene->setRotation(TURN_DEGREES * (1.0f - inPart));
}

} // namespace platform
