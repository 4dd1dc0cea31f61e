/*
 * Creates the popup with its area already set, so getArea() is valid before initWithCallback runs.
 */
#include "select/standin/UnlockAreaPopup.h"

#include <new>

UnlockAreaPopup* UnlockAreaPopup::create(const stage::Area& area, const Callback& callback)
{
    auto* popup = new (std::nothrow) UnlockAreaPopup(area);
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
