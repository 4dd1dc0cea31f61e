#include "app/standin/NotificationUtil.h"

#include "app/LocalizeManager.h"
#include "app/TimeUtil.h"
#include "core/LocalNotificationUtils.h"

#include <string>

void NotificationUtil::registerLocalNotifications()
{
    zf::core::LocalNotificationUtils::clearAllLocalNotifications();
    for (const int days : REMINDER_DAYS) {
        const std::string text = LocalizeManager::getInstance()->localize("LOCAL_NOTI_DAY" + std::to_string(days));
        zf::core::LocalNotificationUtils::setLocalNotification(text, TimeUtil::getTimeInterval(days, REMINDER_HOUR));
    }
}

void NotificationUtil::registerRemoteNotifications() {}
