/*
 * Creates the home menu popup; callers may pass a null callback.
 */
#include "select/standin/MenuPopup.h"

#include <new>

MenuPopup* MenuPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) MenuPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
