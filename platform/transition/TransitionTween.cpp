/*
 * Adapts a callback to the action system: update() passes each progress value straight on, and
 * clones carry their own copy of the callback.
 */
#include "platform/transition/TransitionTween.h"

#include <new>

namespace platform {

TransitionTween* TransitionTween::create(float duration, Function function)
{
    auto* tween = new (std::nothrow) TransitionTween();
    return autoreleaseIfInitialized(tween, tween != nullptr && tween->initWithDuration(duration, std::move(function)));
}

bool TransitionTween::initWithDuration(float duration, Function function)
{
    // An empty function is refused here because update() calls it without a check.
    if (!function || !ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _function = std::move(function);
    return true;
}

void TransitionTween::update(float t)
{
    _function(t);
}

TransitionTween* TransitionTween::clone() const
{
    return create(getDuration(), _function);
}

TransitionTween* TransitionTween::reverse() const
{
    // A local copy is captured instead of this, so the reversed action can outlive the original.
    Function function = _function;
    return create(getDuration(), [function](float t) { function(1.0f - t); });
}

} // namespace platform
