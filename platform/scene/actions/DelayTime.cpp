/*
 * Makes waits whose timing comes entirely from ActionInterval; a wait is the same backwards, so
 * clone and reverse both build an unstarted one of equal duration.
 */
#include "platform/scene/actions/DelayTime.h"

#include <new>

namespace platform {

DelayTime* DelayTime::create(float duration)
{
    auto* action = new (std::nothrow) DelayTime();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(_duration);
}

} // namespace platform
