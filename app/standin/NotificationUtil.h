#pragma once

#include <array>

// The game's notifications: the local reminders, and the push registration that waits
// for the online services.
class NotificationUtil {
public:
    static constexpr int REMINDER_HOUR = 18;
    // Each reminder's days from today; its text is "LOCAL_NOTI_DAY" and the number.
    static constexpr std::array<int, 4> REMINDER_DAYS{{3, 7, 14, 30}};

    NotificationUtil() = delete;

    // Replaces every scheduled reminder by four, at 18:00 local time 3, 7, 14 and 30 days
    // from today.
    static void registerLocalNotifications();
    // Push notifications need the cloud push service; nothing is registered yet.
    static void registerRemoteNotifications();
    // The player's consent, "notification_enable".
    static bool isNotificationEnabled();
    static void enableNotification();
};
