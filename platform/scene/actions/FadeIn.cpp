/*
 * Sets up a fade with the fixed end value 255, and reverses into a FadeOut of the same duration
 * rather than having no reverse.
 */
#include "platform/scene/actions/FadeIn.h"

#include <new>

#include "platform/scene/actions/FadeOut.h"

namespace platform {

FadeIn* FadeIn::create(float duration)
{
    auto* action = new (std::nothrow) FadeIn();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(_duration);
}

} // namespace platform
