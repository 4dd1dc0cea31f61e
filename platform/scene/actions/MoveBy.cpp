/*
 * Shifts a node by a fixed distance, measured from the position it has when the action starts.
 */
#include "platform/scene/actions/MoveBy.h"

#include <new>

#include "platform/scene/Node.h"

namespace platform {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* action = new (std::nothrow) MoveBy();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t)
{
    if (_target != nullptr) {
        // Computed from _start each time, not added to the current position, so uneven steps cause
        // no drift: from x = 10 with delta 20, t = 0.5 gives 20. Position changes made by others
        // during the move are overwritten.
        _target->setPosition(_start + _delta * t);
    }
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(_duration, -_delta);
}

} // namespace platform
