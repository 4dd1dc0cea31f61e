#include "platform/bridge/SocialStandIn.h"

namespace platform {

SocialStandIn::SocialStandIn(const Context& context) : StandIn(context, "social/request/SocialRequest")
{
    define("hasActivity", "(I)Z", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        return JavaValue(_installedTargets.count(std::get<std::int32_t>(arguments[0])) != 0);
    });
    define("share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
           [this](const JavaArguments&) {
               if (hooks().backgroundCycle) {
                   hooks().backgroundCycle();
               } else {
                   logMissingHook("backgroundCycle");
               }
               return JavaValue {};
           });
}

void SocialStandIn::setInstalledTargets(const std::set<int>& types)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _installedTargets = types;
}

} // namespace platform
