/*
 * Creates the profile popup with the caller's callback, or returns null when its init fails.
 */
#include "festival/popup/FestivalProfilePopup.h"

#include <new>

FestivalProfilePopup* FestivalProfilePopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) FestivalProfilePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
