/*
 * Hands the picture address to the constructor, so it is set before initWithCallback runs.
 */
#include "select/standin/InformationPopup.h"

#include <new>

InformationPopup* InformationPopup::create(const std::string& imageUrl, const Callback& callback)
{
    auto* popup = new (std::nothrow) InformationPopup(imageUrl);
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}
