/*
 * Creates the builder's board and keeps its own copy of the builder, so the caller's record may go
 * away while the popup is open.
 */
#include "select/standin/CraftUserInformationPopup.h"

#include <new>

CraftUserInformationPopup* CraftUserInformationPopup::create(const player::Information& builder,
                                                             const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftUserInformationPopup();
    return platform::autoreleaseIfInitialized(popup,
                                              popup != nullptr && popup->initWithBuilder(builder, callback));
}

bool CraftUserInformationPopup::initWithBuilder(const player::Information& builder, const ChoiceCallback& callback)
{
    // The callback is stored by the base; the builder is copied only if that set-up succeeds.
    if (!initWithChoice(callback)) {
        return false;
    }
    _builder = builder;
    return true;
}
