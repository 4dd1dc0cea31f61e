/*
 * Answers the Java application queries from a replaceable set of facts; handlers read them and
 * setFacts replaces them under the same mutex, so a change shows from the next call.
 */
#include "platform/bridge/ApplicationStandIn.h"

namespace platform {

namespace {

constexpr const char* STRING_RESULT = "()Ljava/lang/String;";

} // namespace

ApplicationStandIn::ApplicationStandIn(const Context& context) : StandIn(context, "util/ApplicationUtils")
{
    defineFact("getCurrentExternalVersion", STRING_RESULT, _mutex, _facts, &Facts::externalVersion);
    defineFact("getCurrentInternalVersion", STRING_RESULT, _mutex, _facts, &Facts::internalVersion);
    defineFact("getApplicationStoreUrl", STRING_RESULT, _mutex, _facts, &Facts::storeUrl);
    define("isInstalled", "(I)Z", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        // The argument is an application type; one that is not in the set, as with the empty
        // default, gives false.
        return JavaValue(_facts.installedApplications.count(std::get<std::int32_t>(arguments[0])) != 0);
    });
}

ApplicationStandIn::Facts ApplicationStandIn::getFacts() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _facts;
}

void ApplicationStandIn::setFacts(const Facts& facts)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _facts = facts;
}

} // namespace platform
