/*
 * Adds a picture address to the choice popup. The base init runs first, and its failure ends the
 * setup before the address is stored. No picture is loaded here.
 */
#include "select/standin/HouseAdPopup.h"

#include <new>

HouseAdPopup* HouseAdPopup::create(const std::string& imageUrl, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) HouseAdPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithImageUrl(imageUrl, callback));
}

bool HouseAdPopup::initWithImageUrl(const std::string& imageUrl, const ChoiceCallback& callback)
{
    if (!initWithChoice(callback)) {
        return false;
    }
    _imageUrl = imageUrl;
    return true;
}
