#pragma once

#include <string>

namespace zf {
namespace core {

// The device's local notifications, scheduled by the Java side.
class LocalNotificationUtils {
public:
    LocalNotificationUtils() = delete;

    // Shows `text` `delay` seconds from now. The Java side takes the delay as a
    // 32-bit int: a delay outside that range is cut to its nearest end, never wrapped.
    static void setLocalNotification(const std::string& text, long delay);
    static void clearAllLocalNotifications();
    // Nothing to register on this platform.
    static void registerSettingsForIOS();
};

} // namespace core
} // namespace zf
