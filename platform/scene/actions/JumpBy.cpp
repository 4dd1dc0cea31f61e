/*
 * Moves a node along a straight line with parabolic hops added on top. Starting fixes both ends of
 * the line, and each update computes the whole position from progress, so no error builds up
 * between updates. The position formula is kept apart from update and works on _start and _end,
 * which a subclass may replace after the start.
 */
#include "platform/scene/actions/JumpBy.h"

#include <cmath>
#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/ActionMath.h"

namespace platform {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    auto* action = new (std::nothrow) JumpBy();
    return autoreleaseIfInitialized(action,
                                    action != nullptr && action->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps)
{
    if (jumps < 0) {
        return false;
    }
    _delta = delta;
    _height = height;
    _jumps = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _end = _start + _delta;
}

Vec2 JumpBy::positionAt(float t) const
{
    // The fraction of the current hop, from 0 up to but not including 1; with 0 jumps it stays 0
    // and the path is a plain line.
    float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    Vec2 position = action_math::interpolate(_start, _end, t);
    // The parabola peaks at _height in mid-hop: with 2 jumps, t = 0.25 gives hop 0.5 and 4 * 0.5 *
    // 0.5 = 1. At t = 1 hop is 0, so the target lands on the line's end.
    position.y += _height * 4.0f * hop * (1.0f - hop);
    return position;
}

void JumpBy::update(float t)
{
    if (_target != nullptr) {
        _target->setPosition(positionAt(t));
    }
}

JumpBy* JumpBy::clone() const
{
    return create(_duration, _delta, _height, _jumps);
}

JumpBy* JumpBy::reverse() const
{
    return create(_duration, -_delta, _height, _jumps);
}

} // namespace platform
