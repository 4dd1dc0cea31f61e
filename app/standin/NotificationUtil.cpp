/*
 * Schedules the local reminders afresh and keeps the player's notification consent in the user
 * defaults.
 */
#include "app/standin/NotificationUtil.h"

#include "app/LocalizeManager.h"
#include "app/TimeUtil.h"
#include "app/UserDefaultUtil.h"
#include "core/LocalNotificationUtils.h"

#include <string>

void NotificationUtil::registerLocalNotifications()
{
    // Clearing first keeps repeated calls from piling up duplicate reminders.
    zf::core::LocalNotificationUtils::clearAllLocalNotifications();
    for (const int days : REMINDER_DAYS) {
        // Day 3, for example, takes the text "LOCAL_NOTI_DAY3".
        const std::string text = LocalizeManager::getInstance()->localize("LOCAL_NOTI_DAY" + std::to_string(days));
        zf::core::LocalNotificationUtils::setLocalNotification(text, TimeUtil::getTimeInterval(days, REMINDER_HOUR));
    }
}

void NotificationUtil::registerRemoteNotifications() {}

bool NotificationUtil::isNotificationEnabled()
{
    // Counts as refused until enableNotification has stored a yes.
    return UserDefaultUtil::getBoolForKey(user_default::Key::NOTIFICATION_ENABLE, false);
}

void NotificationUtil::enableNotification() { UserDefaultUtil::setBoolForKey(user_default::Key::NOTIFICATION_ENABLE, true); }
