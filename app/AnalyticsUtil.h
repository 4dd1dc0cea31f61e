#pragma once

#include "app/AnalyticsScreenType.h"

#include <string>

// Analytics reports of the game's screens.
class AnalyticsUtil {
public:
    AnalyticsUtil() = delete;

    // Sends nothing: screen reports are switched off.
    static void sendScreen(analytics::screen::Type type, int value, const std::string& text);
};
