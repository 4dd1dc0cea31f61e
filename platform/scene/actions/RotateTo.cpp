/*
 * Turns a node to a given angle along the shorter direction, which is chosen once at start;
 * updates then only blend between two fixed angles.
 */
#include "platform/scene/actions/RotateTo.h"

#include <cmath>
#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionMath.h"

namespace platform {

RotateTo* RotateTo::create(float duration, float angle)
{
    auto* action = new (std::nothrow) RotateTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle)
{
    _angle = angle;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Drops whole turns but keeps the sign: 725 becomes 5 and -725 becomes -5.
    _start = std::fmod(target->getRotation(), 360.0f);
    float turn = _angle - _start;
    // The remainder lies in [-180, 180]. From 350 to 10, turn is -340 and shortTurn 20, so _end is
    // 370, the same direction as 10.
    float shortTurn = std::remainder(turn, 360.0f);
    // Without a wrap the end is the given angle itself, free of rounding.
    _end = shortTurn == turn ? _angle : _start + shortTurn;
}

void RotateTo::update(float t)
{
    if (_target != nullptr) {
        _target->setRotation(action_math::interpolate(_start, _end, t));
    }
}

RotateTo* RotateTo::clone() const
{
    return create(_duration, _angle);
}

} // namespace platform
