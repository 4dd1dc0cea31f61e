/*
 * Builds the update prompt on top of the choice popup's own setup, then adapts it to the prompt
 * type.
 */
#include "select/standin/VersionUpPopup.h"

#include "platform/ui/MenuItem.h"

#include <new>

VersionUpPopup* VersionUpPopup::create(Type type, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) VersionUpPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithType(type, callback));
}

bool VersionUpPopup::initWithType(Type type, const ChoiceCallback& callback)
{
    if (!initWithChoice(callback)) {
        return false;
    }
    _type = type;
    // Runs after initWithChoice, since closeButton is used without a null check. Only FORCE blocks
    // closing; FESTIVAL closes like NORMAL.
    if (type == FORCE) {
        closeButton->setVisible(false);
        closeButton->setEnabled(false);
        setBackButtonClosable(false);
    }
    return true;
}
