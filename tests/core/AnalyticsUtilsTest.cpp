/*
 * Sends analytics calls through to the recorded Java side and compares the log, texts and order
 * included.
 */
#include "tests/core/JavaSideFixture.h"

#include "core/AnalyticsUtils.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using zf::core::AnalyticsUtils;

namespace {

using AnalyticsUtilsTest = JavaSideFixture;

TEST_F(AnalyticsUtilsTest, CallsPassTheirTextsAndEventsNeedCategoryAndAction)
{
    AnalyticsUtils::initializeSDK("UA-1");
    AnalyticsUtils::sendScreen("Title");
    // An empty label still passes, whereas an empty category or action stops the event, so four of
    // the six calls are logged. Negative values go through unchanged.
    AnalyticsUtils::sendEvent("Launch", "Launched", "", 1);
    AnalyticsUtils::sendEvent("", "Launched", "label", 1);
    AnalyticsUtils::sendEvent("Launch", "", "label", 1);
    AnalyticsUtils::sendEvent("Share", "Twitter", "stage 3", -2);

    EXPECT_THAT(callsTo("util/AnalyticsUtils"),
                ElementsAre("initializeSDK(\"UA-1\")", "sendScreen(\"Title\")",
                            "sendEvent(\"Launch\", \"Launched\", \"\", 1)",
                            "sendEvent(\"Share\", \"Twitter\", \"stage 3\", -2)"));
}

} // namespace
