/*
 * Turns elapsed seconds into the progress value that update expects.
 */
#include "platform/scene/actions/FiniteTimeAction.h"

namespace platform {

void FiniteTimeAction::updateAtTime(double time)
{
    // A zero duration counts as complete, which also avoids a division by zero.
    update(_duration > 0.0f ? static_cast<float>(time / _duration) : 1.0f);
}

} // namespace platform
