/*
 * Moves both scenes by the same eased distance, so the incoming one stays exactly one start offset
 * away from the outgoing one until it reaches the origin.
 */
#include "platform/transition/TransitionSlideIn.h"

#include "platform/scene/actions/EaseAction.h"
#include "platform/transition/TransitionTween.h"

#include <new>

namespace platform {

TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* scene, TransitionEdge from)
{
    return initialized(new (std::nothrow) TransitionSlideIn(from), duration, scene);
}

void TransitionSlideIn::onEnter()
{
    TransitionScene::onEnter();
    Vec2 start = positionBeyond(_from, getContentSize());
    _inScene->setPosition(start);
    runAnimationThenFinish(EaseAction::create(TransitionTween::create(_duration,
                                                                      [this, start](float t) {
                                                                          // With start at (480, 0) and t at 0.25, travelled is
                                                                          // (-120, 0): the incoming scene is at x 360 and the
                                                                          // outgoing one at x -120.
                                                                          Vec2 travelled = start * -t;
                                                                          _inScene->setPosition(start + travelled);
                                                                          _outScene->setPosition(travelled);
                                                                      }),
                                              EaseCurve::QuadraticOut));
}

} // namespace platform
