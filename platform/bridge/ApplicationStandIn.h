#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>
#include <set>
#include <string>

namespace platform {

// "util/ApplicationUtils": the app's versions, its store page and the maker's other installed apps.
class ApplicationStandIn : public StandIn {
public:
    struct Facts {
        std::string externalVersion = "1.0.0";
        std::string internalVersion = "1";
        std::string storeUrl;
        // Application types the device has installed; none by default.
        std::set<int> installedApplications;
    };

    explicit ApplicationStandIn(const Context& context);

    Facts getFacts() const;
    void setFacts(const Facts& facts);

private:
    mutable std::mutex _mutex;
    Facts _facts;
};

} // namespace platform
