/*
 * Answers Java device queries from a Facts record and turns device actions into records that can
 * be read back. Facts are read at each call, so setFacts affects the next query. URLs and mails
 * are appended in call order and nothing is opened or sent here, while exitApplication is passed
 * on to a hook. One mutex guards the facts and both lists.
 */
#include "platform/bridge/DeviceStandIn.h"

#include "platform/storage/Clock.h"

namespace platform {

namespace {

// JNI signature of a method without arguments that returns a string.
constexpr const char* STRING_RESULT = "()Ljava/lang/String;";

} // namespace

DeviceStandIn::DeviceStandIn(const Context& context) : StandIn(context, "util/DeviceUtils")
{
    defineFact("getLanguageCode", STRING_RESULT, _mutex, _facts, &Facts::languageCode);
    defineFact("getCountryCode", STRING_RESULT, _mutex, _facts, &Facts::countryCode);
    defineFact("getModel", STRING_RESULT, _mutex, _facts, &Facts::model);
    defineFact("getManufacturer", STRING_RESULT, _mutex, _facts, &Facts::manufacturer);
    defineFact("getOSVersion", STRING_RESULT, _mutex, _facts, &Facts::osVersion);
    defineFact("getUUID", STRING_RESULT, _mutex, _facts, &Facts::uuid);
    defineFact("getDeviceToken", STRING_RESULT, _mutex, _facts, &Facts::deviceToken);
    define("getUtcOffsetInMilliseconds", "()I", [this](const JavaArguments&) {
        // A scripted offset wins, even 0, since the test is on the optional being set and not on
        // its number.
        const std::optional<int> scripted = snapshot(_mutex, _facts.utcOffsetMilliseconds);
        if (scripted) {
            return JavaValue(std::int32_t {*scripted});
        }
        const std::tm local = Clock::localtime(Clock::time());
        // tm_gmtoff counts seconds east of UTC: two hours ahead is 7200, returned as 7200000.
        return JavaValue(static_cast<std::int32_t>(local.tm_gmtoff * 1000));
    });
    define("openUrl", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        _openedUrls.push_back(std::get<std::string>(arguments[0]));
        return JavaValue {};
    });
    define("openMailer", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           [this](const JavaArguments& arguments) {
               std::lock_guard<std::mutex> lock(_mutex);
               _mails.push_back({std::get<std::string>(arguments[0]), std::get<std::string>(arguments[1]),
                                 std::get<std::string>(arguments[2])});
               return JavaValue {};
           });
    define("exitApplication", "()V", [this](const JavaArguments&) {
        // The hook is optional; without one the call is only logged and the program keeps running.
        if (hooks().exitApplication) {
            hooks().exitApplication();
        } else {
            logMissingHook("exitApplication");
        }
        return JavaValue {};
    });
}

DeviceStandIn::Facts DeviceStandIn::getFacts() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _facts;
}

void DeviceStandIn::setFacts(const Facts& facts)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _facts = facts;
}

std::vector<std::string> DeviceStandIn::getOpenedUrls() const
{
    // Returns a copy, so the caller can go through it while handlers append.
    std::lock_guard<std::mutex> lock(_mutex);
    return _openedUrls;
}

std::vector<DeviceStandIn::Mail> DeviceStandIn::getMails() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _mails;
}

} // namespace platform
