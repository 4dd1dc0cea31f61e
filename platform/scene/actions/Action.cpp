/*
 * Binds an action to its node; stop keeps _originalTarget, through which
 * ActionManager::removeAction finds the entry.
 */
#include "platform/scene/actions/Action.h"

namespace platform {

void Action::startWithTarget(Node* target)
{
    _target = target;
    _originalTarget = target;
}

void Action::stop()
{
    _target = nullptr;
}

} // namespace platform
