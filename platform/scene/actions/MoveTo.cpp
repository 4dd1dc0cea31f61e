/*
 * Moves a node from the position it has at start to a stored end position, blending the two by
 * progress.
 */
#include "platform/scene/actions/MoveTo.h"

#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionMath.h"

namespace platform {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* action = new (std::nothrow) MoveTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position)
{
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Each start reads the position afresh, so when the action is repeated, a later pass begins
    // where the target then stands and not at the first pass's origin.
    _start = target->getPosition();
}

void MoveTo::update(float t)
{
    if (_target != nullptr) {
        _target->setPosition(action_math::interpolate(_start, _end, t));
    }
}

MoveTo* MoveTo::clone() const
{
    // Only the end point is copied; _start belongs to a single run.
    return create(_duration, _end);
}

} // namespace platform
