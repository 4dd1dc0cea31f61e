/*
 * Records local notifications without showing them. The Java calls add to or empty one list, and
 * getSchedule() returns a copy of it under the same mutex.
 */
#include "platform/bridge/LocalNotificationStandIn.h"

#include "platform/storage/Clock.h"

namespace platform {

LocalNotificationStandIn::LocalNotificationStandIn(const Context& context)
    : StandIn(context, "util/LocalNotificationUtils")
{
    define("setLocalNotification", "(Ljava/lang/String;I)V", [this](const JavaArguments& arguments) {
        const std::int32_t delay = std::get<std::int32_t>(arguments[1]);
        std::lock_guard<std::mutex> lock(_mutex);
        // The fire time is fixed at the call: a delay of 60 set at clock time 1000 gives 1060.
        _schedule.push_back({std::get<std::string>(arguments[0]), delay, Clock::time() + delay});
        return JavaValue {};
    });
    define("clearAllLocalNotifications", "()V", [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        _schedule.clear();
        return JavaValue {};
    });
}

std::vector<LocalNotificationStandIn::Notification> LocalNotificationStandIn::getSchedule() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _schedule;
}

} // namespace platform
