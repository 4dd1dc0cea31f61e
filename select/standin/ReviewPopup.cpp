/*
 * Builds the popup and reports the outcome of initWithChoice to the autorelease helper; a failed
 * allocation counts as not initialised.
 */
#include "select/standin/ReviewPopup.h"

#include <new>

ReviewPopup* ReviewPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) ReviewPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithChoice(callback));
}
