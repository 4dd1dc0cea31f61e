/*
 * Reuses the hopping motion of JumpBy for a fixed destination by replacing the end point that the
 * base class works out at start.
 */
#include "platform/scene/actions/JumpTo.h"

#include <new>

namespace platform {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    auto* action = new (std::nothrow) JumpTo();
    if (action != nullptr) {
        action->_destination = position;
    }
    // The zero delta is only a placeholder, as _end is overwritten on each start.
    return autoreleaseIfInitialized(action,
                                    action != nullptr && action->initWithDuration(duration, Vec2(), height, jumps));
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets _end to _start plus the zero delta and would otherwise
    // leave the target hopping in place.
    _end = _destination;
}

JumpTo* JumpTo::clone() const
{
    return create(_duration, _destination, _height, _jumps);
}

} // namespace platform
