/*
 * Scales a node on each axis from its scale at start to an end scale. The given values are stored
 * apart from the end values, because a subclass may derive different ends from them, and update
 * reads only the start and end pairs.
 */
#include "platform/scene/actions/ScaleTo.h"

#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionMath.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new (std::nothrow) ScaleTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    _givenX = scaleX;
    _givenY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // Set again on every start, so an end value changed by a subclass does not carry over into the
    // next run.
    _endX = _givenX;
    _endY = _givenY;
}

void ScaleTo::update(float t)
{
    if (_target != nullptr) {
        _target->setScaleX(action_math::interpolate(_startX, _endX, t));
        _target->setScaleY(action_math::interpolate(_startY, _endY, t));
    }
}

ScaleTo* ScaleTo::clone() const
{
    // Copies the given values and not the ends, which are worked out again when the copy starts.
    return create(_duration, _givenX, _givenY);
}

} // namespace platform
