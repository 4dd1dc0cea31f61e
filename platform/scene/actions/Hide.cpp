/*
 * Turns a node's visibility off in a single update; it holds no state of its own, so copies and
 * the opposite Show are created without arguments.
 */
#include "platform/scene/actions/Hide.h"

#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/Show.h"

namespace platform {

Hide* Hide::create()
{
    return autoreleaseIfInitialized(new (std::nothrow) Hide(), true);
}

void Hide::update(float t)
{
    if (_target != nullptr) {
        _target->setVisible(false);
    }
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

} // namespace platform
