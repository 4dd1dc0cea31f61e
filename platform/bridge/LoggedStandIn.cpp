/*
 * Defines each listed method through defineLogged, so a new one needs only its name and signature.
 */
#include "platform/bridge/LoggedStandIn.h"

namespace platform {

LoggedStandIn::LoggedStandIn(const Context& context, const std::string& className, const std::vector<Method>& methods)
    : StandIn(context, className)
{
    for (const Method& method : methods) {
        defineLogged(method.first, method.second);
    }
}

} // namespace platform
