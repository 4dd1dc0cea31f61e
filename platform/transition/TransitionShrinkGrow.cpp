/*
 * Uses one eased tween to scale both scenes in opposite directions, so their scales add up to 1 at
 * each step.
 */
#include "platform/transition/TransitionShrinkGrow.h"

#include "platform/scene/actions/EaseAction.h"
#include "platform/transition/TransitionTween.h"

#include <new>

namespace platform {

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* scene)
{
    return initialized(new (std::nothrow) TransitionShrinkGrow(), duration, scene);
}

void TransitionShrinkGrow::onEnter()
{
    TransitionScene::onEnter();
    // Hides the incoming scene, which lies on top, until the tween's first step; at full size it
    // would cover the outgoing one.
    _inScene->setScale(0.0f);
    runAnimationThenFinish(EaseAction::create(TransitionTween::create(_duration,
                                                                      [this](float t) {
                                                                          _outScene->setScale(1.0f - t);
                                                                          _inScene->setScale(t);
                                                                      }),
                                              EaseCurve::QuadraticOut));
}

} // namespace platform
