/*
 * Ties the consent popup to the notification service: the gate decides whether it opens, and the
 * callback closes it for either choice, then acts only on OK.
 */
#include "menu/notice/NotificationPopupProcedure.h"

#include "app/popup/PopupManager.h"
#include "menu/notice/NotificationPopupUtil.h"
#include "service/NotificationUtil.h"

void NotificationPopupProcedure::process(InvokerType)
{
    NotificationPopupUtil::showNotificationPopupIfNeeded(
        [](NotificationConfirmPopup* popup, NotificationConfirmPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            // LATER changes no notification setting here, so the popup can come back when its gate
            // allows.
            if (choice == NotificationConfirmPopup::OK) {
                NotificationUtil::enableNotification();
                NotificationUtil::registerRemoteNotifications();
                NotificationUtil::registerLocalNotifications();
            }
        });
}

bool NotificationPopupProcedure::canShow()
{
    return NotificationPopupUtil::canShowNotificationPopup();
}
