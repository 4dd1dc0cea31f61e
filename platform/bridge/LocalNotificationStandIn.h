#pragma once

#include "platform/bridge/StandIn.h"

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// "util/LocalNotificationUtils": keeps the schedule of local notifications.
class LocalNotificationStandIn : public StandIn {
public:
    struct Notification {
        std::string text;
        int delaySeconds;
        // Clock time of the call plus the delay.
        std::time_t fireTime;
    };

    explicit LocalNotificationStandIn(const Context& context);

    // In the order they were set.
    std::vector<Notification> getSchedule() const;

private:
    mutable std::mutex _mutex;
    std::vector<Notification> _schedule;
};

} // namespace platform
