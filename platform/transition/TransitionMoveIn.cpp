/*
 * Animates only the incoming scene's position, from a start beyond the chosen edge back to the
 * origin, while the outgoing scene stays put.
 */
#include "platform/transition/TransitionMoveIn.h"

#include "platform/scene/actions/EaseAction.h"
#include "platform/transition/TransitionTween.h"

#include <new>

namespace platform {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* scene, TransitionEdge from)
{
    return initialized(new (std::nothrow) TransitionMoveIn(from), duration, scene);
}

void TransitionMoveIn::onEnter()
{
    TransitionScene::onEnter();
    Vec2 start = positionBeyond(_from, getContentSize());
    // Placed now so that it does not show at the origin before the tween's first step.
    _inScene->setPosition(start);
    runAnimationThenFinish(EaseAction::create(
        TransitionTween::create(_duration, [this, start](float t) { _inScene->setPosition(start * (1.0f - t)); }),
        EaseCurve::QuadraticOut));
}

} // namespace platform
