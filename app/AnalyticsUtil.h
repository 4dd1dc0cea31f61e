#pragma once

#include "app/AnalyticsEventType.h"
#include "app/AnalyticsScreenType.h"

#include <string>

// Analytics reports of the game's screens and launches.
class AnalyticsUtil {
public:
    static constexpr int LAUNCH_EVENT_INTERVAL = 86400;

    AnalyticsUtil() = delete;

    // Starts web analytics with the game's tracking id.
    static void initializeSDK();
    // Sends nothing: screen reports are switched off.
    static void sendScreen(analytics::screen::Type type, int value, const std::string& text);
    // At most one launch event a day: sent when the last one is more than a day old (or
    // none was sent), and its time is kept in the settings.
    static void sendEvent(analytics::event::launch::Type type);
};
