/*
 * Finishes an instant action in one step, whatever dt is; starting it again clears the done flag.
 */
#include "platform/scene/actions/ActionInstant.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt)
{
    update(1.0f);
    _done = true;
}

} // namespace platform
