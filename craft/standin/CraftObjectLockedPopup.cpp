/*
 * Creates the popup without a callback and sets the area before initialisation; a failed
 * allocation skips both steps.
 */
#include "craft/standin/CraftObjectLockedPopup.h"

#include <new>

CraftObjectLockedPopup* CraftObjectLockedPopup::create(int area)
{
    auto* popup = new (std::nothrow) CraftObjectLockedPopup();
    if (popup != nullptr) {
        popup->_area = area;
    }
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(nullptr));
}
