/*
 * Routes the game's reports to two back ends: launches go through the core analytics utilities,
 * shares through submit to the AWS manager. Overloads on the event enum choose the route, and the
 * stage-clear shares of play and festival are turned into image shares first. The overloads with
 * empty bodies drop their event.
 */
#include "app/common/AnalyticsUtil.h"

#include "app/BuildSettings.h"
#include "app/common/UserDefaultUtil.h"
#include "core/AnalyticsUtils.h"
#include "core/bridge/AWSAnalyticsManager.h"
#include "platform/storage/Clock.h"
#include "service/cloud/AWSUtil.h"

#include <cstdint>

void AnalyticsUtil::initializeSDK()
{
    zf::core::AnalyticsUtils::initializeSDK(build_settings::ANALYTICS_TRACKING_ID);
    AWSUtil::analyticsSetup();
}

void AnalyticsUtil::sendScreen(analytics::screen::Type, int, const std::string&) {}

void AnalyticsUtil::sendEvent(analytics::event::launch::Type type)
{
    const int last = UserDefaultUtil::getIntegerForKey(user_default::Key::LAST_LAUNCH_TIME);
    // Narrowed to 32 bits because the settings keep the time as an int.
    const auto now = static_cast<std::int32_t>(platform::Clock::time());
    // Zero stands for no launch sent yet. The comparison is strict and done in 64 bits, so the
    // subtraction cannot overflow: with last at 1000, a launch at 87400 is exactly 86400 later and
    // is held back, while 87401 is sent.
    if (last == 0 || static_cast<std::int64_t>(now) - last > LAUNCH_EVENT_INTERVAL) {
        zf::core::AnalyticsUtils::sendEvent(analytics::event::toString(analytics::event::LAUNCH),
                                            analytics::event::launch::toString(type), "", 1);
        // Stored only after a send, so launches held back do not push the next one further away.
        UserDefaultUtil::setIntegerForKey(user_default::Key::LAST_LAUNCH_TIME, now);
    }
    AWSUtil::analyticsSetup();
}

void AnalyticsUtil::sendEvent(analytics::event::share::Type type)
{
    submit(analytics::event::SHARE_IMAGE, analytics::event::share::toString(type));
}

void AnalyticsUtil::sendEvent(analytics::event::play::Type type)
{
    if (type == analytics::event::play::SHARE_STAGE_CLEAR) {
        // The argument's enum type selects the share overload, which submits "Share Play Result"
        // under "Share Image".
        sendEvent(analytics::event::share::PLAY_RESULT);
    }
}

void AnalyticsUtil::sendEvent(analytics::event::festival::Type type, int, const std::string&, bool)
{
    if (type == analytics::event::festival::SHARE_STAGE_CLEAR) {
        sendEvent(analytics::event::share::FESTIVAL_PLAY_RESULT);
    }
}

void AnalyticsUtil::sendEvent(analytics::event::share::video::Type)
{
    // The parameter is ignored; EVERYPLAY is reported whatever value comes in.
    submit(analytics::event::SHARE_VIDEO,
           analytics::event::share::video::toString(analytics::event::share::video::EVERYPLAY));
}

void AnalyticsUtil::sendEvent(analytics::event::pen::Type, const Pen&) {}

void AnalyticsUtil::sendEvent(analytics::event::ad::Type, bool) {}

void AnalyticsUtil::sendEvent(analytics::event::notification::Type, int) {}

void AnalyticsUtil::sendEvent(analytics::event::craft::play::Type, const std::string&) {}

void AnalyticsUtil::sendEvent(analytics::event::craft::builder::Type, std::string) {}

void AnalyticsUtil::sendEvent(zf::core::Social::Type) {}

void AnalyticsUtil::submit(analytics::event::Type category, const std::string& attribute)
{
    zf::core::aws::AWSAnalyticsManager::getInstance()->submitEvents(analytics::event::toString(category), attribute,
                                                                    "");
}
