/*
 * Forwards launches to the web analytics wrapper and drops screen reports. GameApplication::setup
 * initialises the SDK before it sends the first launch event. The time of the last event sent
 * lives in the settings, so the daily limit also holds across restarts.
 */
#include "app/AnalyticsUtil.h"

#include "app/BuildSettings.h"
#include "app/UserDefaultUtil.h"
#include "core/AnalyticsUtils.h"
#include "platform/storage/Clock.h"

#include <cstdint>

void AnalyticsUtil::initializeSDK() { zf::core::AnalyticsUtils::initializeSDK(build_settings::ANALYTICS_TRACKING_ID); }

void AnalyticsUtil::sendScreen(analytics::screen::Type, int, const std::string&) {}

void AnalyticsUtil::sendEvent(analytics::event::launch::Type type)
{
    const int last = UserDefaultUtil::getIntegerForKey(user_default::Key::LAST_LAUNCH_TIME);
    const auto now = static_cast<std::int32_t>(platform::Clock::time());
    // Zero means that no event was sent yet. An age of exactly 86400 seconds is still too soon,
    // 86401 is enough. The 64-bit subtraction cannot overflow.
    if (last != 0 && static_cast<std::int64_t>(now) - last <= LAUNCH_EVENT_INTERVAL) {
        return;
    }
    const char* action = type == analytics::event::launch::LAUNCHED_FROM_BACKGROUND ? "Launched from Background"
                                                                                     : "Launched";
    zf::core::AnalyticsUtils::sendEvent("Launch", action, "", 1);
    UserDefaultUtil::setIntegerForKey(user_default::Key::LAST_LAUNCH_TIME, now);
}
