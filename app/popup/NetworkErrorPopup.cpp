/*
 * Reuses the error popup's layout but takes the reason label out of it; the type passed in is
 * ignored in favour of NETWORK.
 */
#include "app/popup/NetworkErrorPopup.h"

#include "platform/text/Label.h"
#include "ui/AlignedNode.h"

#include <new>

NetworkErrorPopup* NetworkErrorPopup::create(Type type, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) NetworkErrorPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->init(type, callback));
}

bool NetworkErrorPopup::init(Type, const ChoiceCallback& callback)
{
    if (!ErrorPopup::init(NETWORK, callback)) {
        return false;
    }
    column->removeChild(reasonLabel, true);
    // Cleared so that getReasonLabel() gives null instead of a removed node.
    reasonLabel = nullptr;
    moveAlignToCenter();
    return true;
}
