#pragma once

#include <string>

namespace zf {
namespace core {

// Web analytics on the Java side: start-up, screens and events.
class AnalyticsUtils {
public:
    AnalyticsUtils() = delete;

    static void initializeSDK(const std::string& trackingId);
    static void sendScreen(const std::string& name);
    // Sends nothing when the category or the action is empty; the label may be empty.
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
};

} // namespace core
} // namespace zf
