/*
 * Builds a fade whose end opacity is fixed at 0 and leaves the start and update work to FadeTo, so
 * a copy needs only the duration.
 */
#include "platform/scene/actions/FadeOut.h"

#include <new>

#include "platform/scene/actions/FadeIn.h"

namespace platform {

FadeOut* FadeOut::create(float duration)
{
    auto* action = new (std::nothrow) FadeOut();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(_duration);
}

} // namespace platform
