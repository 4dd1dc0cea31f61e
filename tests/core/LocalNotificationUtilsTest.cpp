#include "tests/core/JavaSideFixture.h"

#include "core/LocalNotificationUtils.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using zf::core::LocalNotificationUtils;

namespace {

using LocalNotificationUtilsTest = JavaSideFixture;

TEST_F(LocalNotificationUtilsTest, DelaysReachJavaAsIntsCutToTheIntRange)
{
    // Three days are 3 * 86400 = 259200 seconds and pass unchanged. 5000000000 is held at the int
    // maximum; plain truncation to 32 bits would give 705032704 instead.
    LocalNotificationUtils::setLocalNotification("day 3", 259200L);
    LocalNotificationUtils::setLocalNotification("far", 5000000000L);
    LocalNotificationUtils::setLocalNotification("past", -5L);
    LocalNotificationUtils::setLocalNotification("far past", -5000000000L);

    EXPECT_THAT(callsTo("util/LocalNotificationUtils"),
                ElementsAre("setLocalNotification(\"day 3\", 259200)", "setLocalNotification(\"far\", 2147483647)",
                            "setLocalNotification(\"past\", -5)", "setLocalNotification(\"far past\", -2147483648)"));
}

TEST_F(LocalNotificationUtilsTest, ClearingEmptiesTheSchedule)
{
    // Leaves no entry in the call list expected below.
    LocalNotificationUtils::registerSettingsForIOS();
    LocalNotificationUtils::setLocalNotification("a", 60L);
    LocalNotificationUtils::clearAllLocalNotifications();
    LocalNotificationUtils::setLocalNotification("b", 120L);

    // The schedule holds only what was set after the clearing, while the call record keeps both
    // notifications.
    const auto schedule = standIns.notifications().getSchedule();
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(schedule[0].text, "b");
    EXPECT_EQ(schedule[0].delaySeconds, 120);
    EXPECT_THAT(callsTo("util/LocalNotificationUtils"),
                ElementsAre("setLocalNotification(\"a\", 60)", "clearAllLocalNotifications()",
                            "setLocalNotification(\"b\", 120)"));
}

} // namespace
