/*
 * Sets a node's vertical mirroring to a stored state in one update, using Flippable where the node
 * offers it and the sign of the Y scale elsewhere.
 */
#include "platform/scene/actions/FlipY.h"

#include <cmath>
#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/Flippable.h"

namespace platform {

FlipY* FlipY::create(bool flipped)
{
    auto* action = new (std::nothrow) FlipY();
    if (action != nullptr) {
        action->_flipped = flipped;
    }
    return autoreleaseIfInitialized(action, action != nullptr);
}

void FlipY::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    if (auto* flippable = dynamic_cast<Flippable*>(_target)) {
        flippable->setFlippedY(_flipped);
    } else {
        // The magnitude is kept and only the sign is forced: with _flipped false, both 0.5 and
        // -0.5 give 0.5.
        _target->setScaleY(std::copysign(_target->getScaleY(), _flipped ? -1.0f : 1.0f));
    }
}

FlipY* FlipY::clone() const
{
    return create(_flipped);
}

FlipY* FlipY::reverse() const
{
    return create(!_flipped);
}

} // namespace platform
