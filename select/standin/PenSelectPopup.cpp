/*
 * Drops button touches while the tutorial flag is set. The flag is read at each touch, so clearing
 * it takes effect at once.
 */
#include "select/standin/PenSelectPopup.h"

#include <new>

PenSelectPopup* PenSelectPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) PenSelectPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

void PenSelectPopup::onTouchButton(platform::Ref* sender)
{
    if (!_tutorial) {
        SimplePopup::onTouchButton(sender);
    }
}
