/*
 * Sets the target visible on each update, whatever the progress value, and does nothing without a
 * target; its reverse is a new Hide.
 */
#include "platform/scene/actions/Show.h"

#include <new>

#include "platform/scene/Node.h"
#include "platform/scene/actions/Hide.h"

namespace platform {

Show* Show::create()
{
    return autoreleaseIfInitialized(new (std::nothrow) Show(), true);
}

void Show::update(float t)
{
    if (_target != nullptr) {
        _target->setVisible(true);
    }
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

} // namespace platform
