/*
 * Allocates the popup and hands it out autoreleased once initWithCallback succeeds; PlainPopup
 * supplies the rest.
 */
#include "select/standin/StartCraftTutorialPopup.h"

#include <new>

StartCraftTutorialPopup* StartCraftTutorialPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) StartCraftTutorialPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
