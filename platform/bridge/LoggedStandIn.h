#pragma once

#include "platform/bridge/StandIn.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A Java class whose calls only leave their lines in the Java log (analytics,
// cloud configuration): tests read what was sent there.
class LoggedStandIn : public StandIn {
public:
    using Method = std::pair<const char*, const char*>; // name, signature

    LoggedStandIn(const Context& context, const std::string& className, const std::vector<Method>& methods);
};

} // namespace platform
