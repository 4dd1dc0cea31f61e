/*
 * Sets a node's position in a single update, ignoring progress.
 */
#include "platform/scene/actions/Place.h"

#include <new>

#include "platform/scene/Node.h"

namespace platform {

Place* Place::create(const Vec2& position)
{
    auto* action = new (std::nothrow) Place();
    if (action != nullptr) {
        action->_position = position;
    }
    return autoreleaseIfInitialized(action, action != nullptr);
}

void Place::update(float t)
{
    if (_target != nullptr) {
        _target->setPosition(_position);
    }
}

Place* Place::clone() const
{
    return create(_position);
}

Place* Place::reverse() const
{
    // The earlier position is not recorded, so the reverse cannot bring the target back; it places
    // it at the same point again.
    return create(_position);
}

} // namespace platform
