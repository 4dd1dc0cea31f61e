/*
 * Turns a node by a fixed angle, measured from the rotation it has when the action starts.
 */
#include "platform/scene/actions/RotateBy.h"

#include <new>

#include "platform/scene/Node.h"

namespace platform {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* action = new (std::nothrow) RotateBy();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, deltaAngle));
}

bool RotateBy::initWithDuration(float duration, float deltaAngle)
{
    _delta = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (_target != nullptr) {
        // The sum is not wrapped at 360, so a delta of 720 makes two full turns: from 90, t = 0.5
        // gives 450. Working from _start keeps rounding from building up over many updates.
        _target->setRotation(_start + _delta * t);
    }
}

RotateBy* RotateBy::clone() const
{
    return create(_duration, _delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(_duration, -_delta);
}

} // namespace platform
