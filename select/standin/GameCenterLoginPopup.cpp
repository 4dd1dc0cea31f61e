/*
 * Creates the sign-in popup; the callback goes straight to the shared init, unchecked here.
 */
#include "select/standin/GameCenterLoginPopup.h"

#include <new>

GameCenterLoginPopup* GameCenterLoginPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) GameCenterLoginPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
