/*
 * Sets a node's horizontal mirroring to a stored state in one update, through Flippable when the
 * node implements it and through the sign of its scale otherwise.
 */
#include "platform/scene/actions/FlipX.h"

#include <cmath>
#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/Flippable.h"

namespace platform {

FlipX* FlipX::create(bool flipped)
{
    auto* action = new (std::nothrow) FlipX();
    if (action != nullptr) {
        action->_flipped = flipped;
    }
    return autoreleaseIfInitialized(action, action != nullptr);
}

void FlipX::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    if (auto* flippable = dynamic_cast<Flippable*>(_target)) {
        flippable->setFlippedX(_flipped);
    } else {
        // Sets the sign instead of toggling it, so applying it twice changes nothing: with
        // _flipped true, both 2 and -2 give -2.
        _target->setScaleX(std::copysign(_target->getScaleX(), _flipped ? -1.0f : 1.0f));
    }
}

FlipX* FlipX::clone() const
{
    return create(_flipped);
}

FlipX* FlipX::reverse() const
{
    return create(!_flipped);
}

} // namespace platform
