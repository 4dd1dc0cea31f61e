#pragma once

#include "platform/bridge/StandIn.h"

#include <atomic>
#include <string>

namespace platform {

// "util/NetworkUtils" (status query and URL encoding) together with the change
// notices of "network/NetworkChangeReceiver".
class NetworkStandIn : public StandIn {
public:
    static constexpr const char* RECEIVER_CLASS = "jp/co/zofarin/libzfcore/network/NetworkChangeReceiver";

    explicit NetworkStandIn(const Context& context);

    // 0 is no network. Without a notice the game sees the change only when it asks.
    void setStatus(int status);
    // Sets the status and fires onReceiveNetworkStatus(status) from the Java thread.
    void notifyStatus(int status);

    // What the Java side's form encoder makes of text: letters, digits and ".-*_"
    // stay, a blank becomes "+", every other byte "%XX".
    static std::string urlEncode(const std::string& text);

private:
    std::atomic<int> _status {1};
};

} // namespace platform
