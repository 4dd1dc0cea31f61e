/*
 * Allocates the popup without throwing and leaves its setup to the shared callback init.
 */
#include "select/standin/FestivalTermOverPopup.h"

#include <new>

FestivalTermOverPopup* FestivalTermOverPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) FestivalTermOverPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
