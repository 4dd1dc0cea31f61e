/*
 * Turns step times into progress: elapsed time goes to updateAtTime until it reaches the duration,
 * then update(1) is applied.
 */
#include "platform/scene/actions/ActionInterval.h"

#include <cmath>

namespace platform {

bool ActionInterval::initWithDuration(float duration)
{
    // Negated so that NaN, which fails every comparison, is rejected too.
    if (!(duration >= 0.0f)) {
        return false;
    }
    _duration = duration;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _firstStep = true;
}

void ActionInterval::step(float dt)
{
    if (_firstStep) {
        _firstStep = false;
        _elapsed = 0.0;
    } else if (std::isfinite(dt)) {
        _elapsed += dt;
    }
    if (_elapsed >= _duration) {
        update(1.0f);
    } else {
        updateAtTime(_elapsed);
    }
}

bool ActionInterval::isDone() const
{
    // With duration 0 the elapsed time reaches it at once, so _firstStep keeps an unstepped action
    // from counting as done.
    return !_firstStep && _elapsed >= _duration;
}

} // namespace platform
