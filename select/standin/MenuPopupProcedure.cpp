/*
 * Opens a new menu popup without a close callback, whatever the invoker.
 */
#include "select/standin/MenuPopupProcedure.h"

#include "app/PopupManager.h"
#include "select/standin/MenuPopup.h"

void MenuPopupProcedure::process(InvokerType)
{
    PopupManager::getInstance()->open(MenuPopup::create(nullptr), nullptr);
}
