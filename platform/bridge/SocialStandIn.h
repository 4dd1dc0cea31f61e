#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>
#include <set>
#include <string>

namespace platform {

// "social/request/SocialRequest": which share targets have an app, and shares.
// A share leaves the game for the target app and comes back: the stand-in asks
// for a background-and-foreground cycle after each one. With a share folder, each
// share is kept there as "share-N.txt" (its text, then its link) and "share-N.png"
// (a copy of its picture), N counting up from 1 past the shares already there, and the
// showShare hook names the picture (the text file when the share has none).
class SocialStandIn : public StandIn {
public:
    explicit SocialStandIn(const Context& context);

    // Social target types (1 to 6) that have an app on the device; none by default.
    void setInstalledTargets(const std::set<int>& types);
    // Empty: shares are not kept.
    void setShareFolder(const std::string& folder);

private:
    // The file the notice names; empty when nothing could be written.
    std::string keepShare(const std::string& text, const std::string& link, const std::string& picture) const;

    mutable std::mutex _mutex;
    std::set<int> _installedTargets;
    std::string _shareFolder;
};

} // namespace platform
