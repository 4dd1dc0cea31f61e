#include "app/common/AnalyticsUtil.h"
#include "app/common/TimeUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "service/NotificationUtil.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using StartUpServicesTest = AppFixture;

TEST_F(StartUpServicesTest, TheLaunchEventIsSentAtMostOnceADay)
{
    struct Case {
        int lastSent;
        bool sent;
    };
    const int now = static_cast<int>(START_TIME);
    // The gap must exceed 86400 seconds: exactly one day is still refused, one second more is
    // sent. A stored 0 lies far enough back to send.
    const Case cases[] = {{0, true}, {now - 86400, false}, {now - 86401, true}, {now - 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastSent);
        // Cleared for each case, or an earlier case's event would be counted again.
        standIns.registry().clearLog();
        UserDefaultUtil::setIntegerForKey(user_default::Key::LAST_LAUNCH_TIME, c.lastSent);
        AnalyticsUtil::sendEvent(analytics::event::launch::LAUNCHED_FROM_BACKGROUND);
        if (c.sent) {
            EXPECT_THAT(callsTo("util/AnalyticsUtils"),
                        ElementsAre("sendEvent(\"Launch\", \"Launched from Background\", \"\", 1)"));
            EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::LAST_LAUNCH_TIME), now);
        } else {
            EXPECT_THAT(callsTo("util/AnalyticsUtils"), IsEmpty());
            // A refused event leaves the stored time alone, so the day runs from the last one
            // sent.
            EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::LAST_LAUNCH_TIME), c.lastSent);
        }
    }
    // The last case leaves now - 10 stored, which is within the day, so it is set back before the
    // other launch event.
    UserDefaultUtil::setIntegerForKey(user_default::Key::LAST_LAUNCH_TIME, 0);
    standIns.registry().clearLog();
    AnalyticsUtil::sendEvent(analytics::event::launch::LAUNCHED);
    EXPECT_THAT(callsTo("util/AnalyticsUtils"), ElementsAre("sendEvent(\"Launch\", \"Launched\", \"\", 1)"));
}

TEST_F(StartUpServicesTest, RemindersAreReplacedByFourAtSixInTheEvening)
{
    // Registered twice on purpose: reminders that piled up would number eight.
    NotificationUtil::registerLocalNotifications();
    NotificationUtil::registerLocalNotifications();
    const auto schedule = standIns.notifications().getSchedule();
    // Fatal, because the loop below indexes days by the schedule's size.
    ASSERT_EQ(schedule.size(), 4u);
    const int days[] = {3, 7, 14, 30};
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(schedule[i].text, "LOCAL_NOTI_DAY" + std::to_string(days[i])) << "no strings loaded: the key";
        EXPECT_EQ(schedule[i].delaySeconds, TimeUtil::getTimeInterval(days[i], NotificationUtil::REMINDER_HOUR));
    }
}

} // namespace
