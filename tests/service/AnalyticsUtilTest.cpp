/*
 * Checks which analytics events reach the web and cloud trackers, reading both from the calls
 * logged on the Java side. Launch events depend on the clock and on a launch time kept in the user
 * defaults, so those steps set both before sending. Share events are the ones expected in the
 * cloud log, and the name tables are compared directly, without sending anything.
 */
#include "app/common/AnalyticsUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "service/cloud/AWSUtil.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* WEB_ANALYTICS = "jp/co/zofarin/libzfcore/util/AnalyticsUtils";
constexpr const char* CLOUD_ANALYTICS = "jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager";

class AnalyticsUtilTest : public service_test::ServiceFixture {
protected:
    std::vector<std::string> launchActions() const
    {
        std::vector<std::string> actions;
        for (const auto& call : callsOf(WEB_ANALYTICS, "sendEvent")) {
            // EXPECT is needed here because ASSERT returns without a value, which does not compile
            // in a function that returns a vector.
            EXPECT_EQ(call.stringAt(0), "Launch");
            actions.push_back(call.stringAt(1));
        }
        return actions;
    }

    std::vector<std::string> recordedEvents() const
    {
        std::vector<std::string> events;
        for (const auto& call : callsOf(CLOUD_ANALYTICS, "recordEvent")) {
            // The bars keep empty arguments visible: a text ending in "||" has an empty fourth and
            // fifth argument.
            events.push_back(call.stringAt(0) + "|" + call.stringAt(1) + "|" + call.stringAt(2) + "|" +
                             call.stringAt(3) + "|" + call.stringAt(4));
        }
        return events;
    }
};

TEST_F(AnalyticsUtilTest, OneLaunchEventADayCountedFromTheLastOneSentAndTheCloudSetUpAfterEach)
{
    struct Step {
        const char* name;
        std::time_t stored;
        std::time_t now;
        bool sent;
    };
    // A launch is sent when more than 86400 seconds have passed since the stored one. Exactly
    // 86400 is not enough, and 86401 is. The last two rows repeat this from a later stored time:
    // 186400 - 100000 = 86400 is held back, one second more is sent. A stored 0 lets the first
    // start through.
    const Step steps[] = {
        {"first start", 0, START_TIME, true},
        {"a day later", START_TIME, START_TIME + 86400, false},
        {"a day and a second", START_TIME, START_TIME + 86401, true},
        {"a stored time ahead", START_TIME + 100000, START_TIME + 186400, false},
        {"well past it", START_TIME + 100000, START_TIME + 186401, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        javaSide->registry().clearLog();
        UserDefaultUtil::setIntegerForKey(user_default::Key::LAST_LAUNCH_TIME, static_cast<int>(step.stored));
        platform::Clock::setTime(step.now);
        AnalyticsUtil::sendEvent(analytics::event::launch::LAUNCHED_FROM_BACKGROUND);
        EXPECT_EQ(launchActions(),
                  step.sent ? std::vector<std::string> {"Launched from Background"} : std::vector<std::string> {});
        // A launch that is held back must leave the stored time alone; otherwise frequent starts
        // would keep pushing the next event away.
        EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::LAST_LAUNCH_TIME),
                  static_cast<int>(step.sent ? step.now : step.stored));
        const auto setUps = callsOf(CLOUD_ANALYTICS, "setUp");
        // Set-up is expected once per step, also when no launch was sent. ASSERT stops the test
        // before setUps[0] is read from an empty list.
        ASSERT_EQ(setUps.size(), 1u);
        EXPECT_EQ(setUps[0].stringAt(0), AWSUtil::ANALYTICS_APP_ID);
        EXPECT_EQ(setUps[0].stringAt(1), AWSUtil::COGNITO_IDENTITY_POOL_ID);
    }
    javaSide->registry().clearLog();
    UserDefaultUtil::setIntegerForKey(user_default::Key::LAST_LAUNCH_TIME, 0);
    // The value 7 has no action text, so nothing is sent, yet the launch time is still stored. It
    // becomes START_TIME + 186401 because the clock stands where the last step left it.
    AnalyticsUtil::sendEvent(static_cast<analytics::event::launch::Type>(7));
    EXPECT_TRUE(launchActions().empty()) << "an empty action is not sent";
    EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::LAST_LAUNCH_TIME),
              static_cast<int>(START_TIME + 186401));
}

TEST_F(AnalyticsUtilTest, OnlyShareEventsReachTheCloudAndEachNamesItsShare)
{
    AnalyticsUtil::sendEvent(analytics::event::play::RETRY);
    AnalyticsUtil::sendEvent(analytics::event::festival::REPLAY_VIDEO, 3, "s", true);
    AnalyticsUtil::sendEvent(analytics::event::ad::WATCH_VIDEO, true);
    AnalyticsUtil::sendEvent(zf::core::Social::TWITTER);
    AnalyticsUtil::sendScreen(analytics::screen::TITLE, 0, "");
    // The log is not cleared afterwards, so this check also ensures that the four entries below
    // come from the share events alone.
    EXPECT_TRUE(recordedEvents().empty());
    AnalyticsUtil::sendEvent(analytics::event::play::SHARE_STAGE_CLEAR);
    AnalyticsUtil::sendEvent(analytics::event::festival::SHARE_STAGE_CLEAR, 1, "", false);
    AnalyticsUtil::sendEvent(analytics::event::share::GET_PEN);
    AnalyticsUtil::sendEvent(analytics::event::share::video::EVERYPLAY);
    // Entries are compared letter for letter and in sending order, including the commas that end
    // each list.
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string> {
                  "Share Image|Share Play Result,|,||",
                  "Share Image|Share Festival Play Result,|,||",
                  "Share Image|Get pen with share suces,|,||",
                  "Share Video|Everyplay,|,||",
              }));
}

TEST_F(AnalyticsUtilTest, TheNameTablesKeepTheirTextsAndGiveNothingForValuesTheyLack)
{
    using namespace analytics;
    // The second argument selects the text: a game over on a cleared stage has its own wording,
    // and a festival clear has a text only when the flag is true.
    EXPECT_EQ(event::play::toString(event::play::GAMEOVER, true), "Gameover but already cleared");
    EXPECT_EQ(event::festival::toString(event::festival::CLEAR, false), "");
    EXPECT_EQ(event::festival::toString(event::festival::CLEAR, true), "Clear");
    EXPECT_EQ(event::share::toString(event::share::HEART_RECOVERY), "Heart Recovery with share sucess");
    EXPECT_EQ(event::craft::builder::toString(event::craft::builder::CLEARED_WHILE_EDITING),
              "Cleared stage while edditing");
    EXPECT_EQ(event::craft::builder::toString(event::craft::builder::PLAYED_WHILE_EDITING),
              "Played stage while editting");
    EXPECT_EQ(event::craft::play::toString(event::craft::play::PLAYED_MY_STAGE), "Played for my stage");
    EXPECT_EQ(event::toString(event::SHARE_VIDEO), "Share Video");
    // The casts make values the tables have no entry for; these must give an empty string, as
    // screen::NONE does.
    EXPECT_EQ(event::pen::toString(static_cast<event::pen::Type>(1)), "");
    EXPECT_EQ(event::ad::toString(static_cast<event::ad::Type>(1)), "");
    EXPECT_EQ(event::notification::toString(event::notification::CHOICE_AFTER),
              "Push Notification Confirm Choice After");
    EXPECT_EQ(screen::toString(static_cast<screen::Type>(7)), "");
    EXPECT_EQ(screen::toString(screen::NONE), "");
    // This name ends in an underscore, which belongs to the expected text.
    EXPECT_EQ(screen::toString(screen::CRAFT_STAGE), "Craft Stage_");
    EXPECT_EQ(screen::toString(screen::STAGE_SELECT_BY_NEW), "Stage Select by New");
}

} // namespace
