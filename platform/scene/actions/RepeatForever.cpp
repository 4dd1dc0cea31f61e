/*
 * Loops a retained inner action without end, keeping the time within the current pass itself
 * instead of using a total duration. Each step adds its time, completes the passes that are due
 * through finishPass, and shows the rest on the restarted inner action. Any completed pass may
 * stop this action, so callers of finishPass must return at once when it gives false.
 */
#include "platform/scene/actions/RepeatForever.h"

#include <cmath>
#include <new>

#include "platform/scene/actions/FiniteTimeAction.h"

namespace platform {

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    auto* repeat = new (std::nothrow) RepeatForever();
    return autoreleaseIfInitialized(repeat, repeat != nullptr && repeat->initWithAction(action));
}

RepeatForever::~RepeatForever()
{
    safeRelease(_inner);
}

bool RepeatForever::initWithAction(FiniteTimeAction* action)
{
    if (action == nullptr) {
        return false;
    }
    assignRetained(_inner, action);
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _passElapsed = 0.0;
    _firstStep = true;
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (_target != nullptr) {
        // Reached only while a target is set, so stopping twice does not stop the inner action
        // twice.
        _inner->stop();
    }
    Action::stop();
}

bool RepeatForever::finishPass()
{
    // Applies the exact end state before the restart, since the next pass may read its starting
    // values from the target.
    _inner->update(1.0f);
    if (_target == nullptr) {
        return false;
    }
    _inner->stop();
    _inner->startWithTarget(_target);
    return true;
}

void RepeatForever::step(float dt)
{
    if (_firstStep) {
        // The first step's time is dropped, so a pass of non-zero length is first shown at time 0.
        _firstStep = false;
    } else if (std::isfinite(dt)) {
        // A NaN or infinite dt is skipped; added in, it would spoil _passElapsed for the steps
        // that follow.
        _passElapsed += dt;
    }
    double pass = _inner->getDuration();
    if (pass <= 0.0) {
        finishPass();
        return;
    }
    // A step of more passes than a frame can show ends one pass and keeps the remainder.
    if (_passElapsed >= MAX_PASSES_PER_STEP * pass) {
        if (!finishPass()) {
            return;
        }
        _passElapsed = std::fmod(_passElapsed, pass);
    }
    while (_passElapsed >= pass) {
        if (!finishPass()) {
            return;
        }
        // With a pass of 2 and 5 elapsed, two passes finish and 1 is left for the next.
        _passElapsed -= pass;
    }
    _inner->updateAtTime(_passElapsed);
}

void RepeatForever::update(float t)
{
    _inner->update(t);
}

RepeatForever* RepeatForever::clone() const
{
    return create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    FiniteTimeAction* reversed = _inner->reverse();
    return reversed == nullptr ? nullptr : create(reversed);
}

} // namespace platform
