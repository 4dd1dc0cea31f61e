#pragma once

#include <array>
#include <string>

// The game's notifications: four local reminders, replaced each time the game goes to
// the background, and the push endpoint subscribed to the topic of the player's language
// and UTC offset.
class NotificationUtil {
public:
    static const std::string TOPIC_ARN_PREFIX;
    static const std::string PLATFORM_APPLICATION_ARN;
    static constexpr int REMINDER_HOUR = 18;
    // Each reminder's days from now; its text is "LOCAL_NOTI_DAY" and the number.
    static constexpr std::array<int, 4> REMINDER_DAYS {{3, 7, 14, 30}};

    NotificationUtil() = delete;

    static void enableNotification();
    static bool isNotificationEnabled();

    // Replaces every scheduled reminder by the four reminders at 18:00 local time.
    static void registerLocalNotifications();
    static void registerRemoteNotifications();
    // Creates the push endpoint of the token (or finds the one the service already has)
    // and subscribes it.
    static void registerSNS(const std::string& token);
    // Subscribes the endpoint to the current topic, asking first to drop a stored
    // subscription that is outdated.
    static void subscribeTopic(const std::string& endpointId);
    static bool hasOldTopic(const std::string& subscriptionId, const std::string& languageCode, int utcOffset);
    static void unsubscribeTopic(const std::string& subscriptionId);
    // The prefix, the language code, "-tz", a "-" for a negative offset and the offset's
    // hours in at least two digits.
    static std::string getTopicArn(const std::string& languageCode, int utcOffset);
};
