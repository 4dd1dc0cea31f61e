/*
 * Answers network status queries and URL encoding, and reports status changes. The status is
 * atomic, so it can be set on one thread while a Java call reads it on another.
 */
#include "platform/bridge/NetworkStandIn.h"

#include <cctype>

namespace platform {

NetworkStandIn::NetworkStandIn(const Context& context) : StandIn(context, "util/NetworkUtils")
{
    define("getCurrentStatus", "()I", [this](const JavaArguments&) { return JavaValue(std::int32_t {_status}); });
    define("urlEncode", "(Ljava/lang/String;)Ljava/lang/String;",
           [](const JavaArguments& arguments) { return JavaValue(urlEncode(std::get<std::string>(arguments[0]))); });
}

void NetworkStandIn::setStatus(int status)
{
    _status = status;
}

void NetworkStandIn::notifyStatus(int status)
{
    // Stored before firing, so a native that asks for the status in reply gets the new one.
    _status = status;
    registry().fireNative(RECEIVER_CLASS, "onReceiveNetworkStatus", std::tuple<std::int32_t> {status});
}

std::string NetworkStandIn::urlEncode(const std::string& text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // isalnum needs a non-negative value, and the shift below needs an unsigned one. The UTF-8
        // bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '.' || c == '-' || c == '*' || c == '_') {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace platform
