/*
 * Detaches a node from its parent in a single update, with the clean-up choice kept from creation.
 */
#include "platform/scene/actions/RemoveSelf.h"

#include <new>

#include "platform/scene/Node.h"

namespace platform {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new (std::nothrow) RemoveSelf();
    if (action != nullptr) {
        action->_cleanup = cleanup;
    }
    return autoreleaseIfInitialized(action, action != nullptr);
}

void RemoveSelf::update(float t)
{
    if (_target != nullptr) {
        // Keep this the last statement: removal with clean-up stops this action, so _target should
        // not be relied on afterwards.
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(_cleanup);
}

RemoveSelf* RemoveSelf::reverse() const
{
    return create(_cleanup);
}

} // namespace platform
