/*
 * Hands out the prompt only when both the allocation and the inherited init succeed.
 */
#include "festival/popup/FestivalVersionUpPopup.h"

#include <new>

FestivalVersionUpPopup* FestivalVersionUpPopup::create(Type type, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) FestivalVersionUpPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->init(type, callback));
}
