#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>
#include <set>

namespace platform {

// "social/request/SocialRequest": which share targets have an app, and shares.
// A share leaves the game for the target app and comes back: the stand-in asks
// for a background-and-foreground cycle after each one.
class SocialStandIn : public StandIn {
public:
    explicit SocialStandIn(const Context& context);

    // Social target types (1 to 6) that have an app on the device; none by default.
    void setInstalledTargets(const std::set<int>& types);

private:
    mutable std::mutex _mutex;
    std::set<int> _installedTargets;
};

} // namespace platform
