/*
 * Checks the push and reminder set-up against a scripted Java side. Remote registration is a
 * chain: an endpoint is created, or an existing one is taken from the error text, then it is
 * subscribed to the topic built from language and UTC offset, and the language code and
 * subscription id are stored. The stored subscription decides whether an old one is unsubscribed
 * on the way. The tests set the device, the stored values and the next replies before they
 * register, then read the Java call log and the stored keys. Local reminders are checked against
 * the stopped clock.
 */
#include "service/NotificationUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/TimeUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PushTopicsStandIn;
using Reply = platform::ScriptedAnswer<PushTopicsStandIn::Reply>;

constexpr const char* PUSH = "jp/co/zofarin/libzfcore/aws/SNSManager";
constexpr int HOUR_MS = 3600000;

class NotificationUtilTest : public service_test::ServiceFixture {
protected:
    // The game's language and the device's offset from UTC.
    void setDevice(zf::core::Language::Type language, int utcOffsetMilliseconds)
    {
        UserDefaultUtil::setIntegerForKey(user_default::Key::LANGUAGE_IN_APP, language);
        platform::DeviceStandIn::Facts facts;
        // The other facts keep their defaults, so the offset is what tells one case's device from
        // another's.
        facts.utcOffsetMilliseconds = utcOffsetMilliseconds;
        javaSide->device().setFacts(facts);
    }

    // These three keys belong together: registration compares the language code, the subscription
    // id and the offset with the device to tell whether the old subscription still fits.
    static void storeSubscription(const std::string& code, const std::string& id, int offset)
    {
        UserDefaultUtil::setStringForKey(user_default::Key::AWS_TOPIC_LANGUAGE_CODE, code);
        UserDefaultUtil::setStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN, id);
        UserDefaultUtil::setIntegerForKey(user_default::Key::AWS_TOPIC_UTCOFFSET, offset);
    }

    std::vector<std::string> firstArguments(const std::string& method) const
    {
        std::vector<std::string> arguments;
        for (const auto& call : callsOf(PUSH, method)) {
            // Argument 1 is the subscription id for "unsubscribe" and the topic for "subscribe",
            // whose argument 2 is the endpoint.
            arguments.push_back(call.stringAt(1));
        }
        return arguments;
    }

    // Registers for push and lets every answer come back.
    void registerRemote()
    {
        NotificationUtil::registerRemoteNotifications();
        // One answer can set off the next request of the chain, so a single wait would stop
        // halfway. Four rounds, each waiting for the Java thread and running five frames, carry it
        // to its end.
        for (int i = 0; i < 4; ++i) {
            deliverAnswers();
        }
    }
};

TEST_F(NotificationUtilTest, TopicsAreNamedByLanguageAndWholeHoursOfTheOffset)
{
    // The offset is written with two digits and a minus sign but no plus: 9 gives "tz09", -5 gives
    // "tz-05" and 0 gives "tz00".
    struct Case {
        const char* code;
        int offset;
        const char* suffix;
    };
    for (const Case& c : {Case {"ja", 9, "ja-tz09"}, Case {"en", -5, "en-tz-05"}, Case {"kr", 0, "kr-tz00"},
                          Case {"en", 14, "en-tz14"}, Case {"en", -3, "en-tz-03"}}) {
        EXPECT_EQ(NotificationUtil::getTopicArn(c.code, c.offset), NotificationUtil::TOPIC_ARN_PREFIX + c.suffix);
    }
}

TEST_F(NotificationUtilTest, TheEndpointIsSubscribedToTheTopicOfTheLanguageAndOffset)
{
    struct Case {
        const char* name;
        zf::core::Language::Type language;
        int offsetMs;
        const char* storedCode;
        const char* storedId;
        int storedOffset;
        const char* topicSuffix;
        std::vector<std::string> unsubscribed;
    };
    // The new topic is subscribed in each case, even when the stored one already fits; the cases
    // differ in whether the old id is given up. An id without "tz" goes although language and
    // offset match. Languages other than Japanese and Korean share the "en" topics here. An offset
    // of -3.5 hours is cut towards zero to -3, not down to -4, so a stored -3 still matches.
    const Case cases[] = {
        {"nothing stored", zf::core::Language::JAPANESE, 9 * HOUR_MS, "", "", 0, "ja-tz09", {}},
        {"current topic kept", zf::core::Language::JAPANESE, 9 * HOUR_MS, "ja", "sub-tz-ja", 9, "ja-tz09", {}},
        {"an old id without tz", zf::core::Language::JAPANESE, 9 * HOUR_MS, "ja", "sub-old", 9, "ja-tz09", {"sub-old"}},
        {"language changed", zf::core::Language::KOREAN, 9 * HOUR_MS, "ja", "sub-tz-ja", 9, "kr-tz09", {"sub-tz-ja"}},
        {"other languages", zf::core::Language::CHINESE_SIMPLIFIED, 9 * HOUR_MS, "", "", 0, "en-tz09", {}},
        {"half hours cut",
         zf::core::Language::ENGLISH,
         -(3 * HOUR_MS + HOUR_MS / 2),
         "en",
         "sub-tz",
         -3,
         "en-tz-03",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one call log; without clearing it the count of subscribe calls would
        // include those of the cases before.
        javaSide->registry().clearLog();
        setDevice(c.language, c.offsetMs);
        storeSubscription(c.storedCode, c.storedId, c.storedOffset);
        // A reply is a pair of error text and result; an empty error means success, and the second
        // string becomes the stored subscription id.
        javaSide->pushTopics().setNextReplies(PushTopicsStandIn::Operation::SUBSCRIBE,
                                              {Reply::atOnce({"", "sub-new-tz"})});
        registerRemote();
        const auto subscribes = callsOf(PUSH, "subscribe");
        ASSERT_EQ(subscribes.size(), 1u);
        EXPECT_EQ(subscribes[0].stringAt(1), NotificationUtil::TOPIC_ARN_PREFIX + c.topicSuffix);
        EXPECT_EQ(firstArguments("unsubscribe"), c.unsubscribed);
        EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN), "sub-new-tz");
        // The first two letters of the suffix are the language code, as in "en" from "en-tz-03".
        EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_LANGUAGE_CODE),
                  std::string(c.topicSuffix).substr(0, 2));
    }
}

TEST_F(NotificationUtilTest, AnExistingEndpointNamedInTheErrorIsReusedAndOtherErrorsStopTheChain)
{
    setDevice(zf::core::Language::ENGLISH, 0);
    const std::string existing = "arn:aws:sns:us-west-2:000000000000:endpoint/GCM/plinkora/abc";
    // The creation fails with an empty result, so the endpoint can come from nowhere but the error
    // text. The name has to be cut out exactly, without the words around it.
    javaSide->pushTopics().setNextReplies(
        PushTopicsStandIn::Operation::CREATE_ENDPOINT,
        {Reply::atOnce({"Invalid parameter: Token Reason: Endpoint " + existing +
                            " already exists with the same Token, but different attributes.",
                        ""})});
    registerRemote();
    const auto attributes = callsOf(PUSH, "setEndpointAttributes");
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(attributes[0].stringAt(1), existing);
    EXPECT_EQ(attributes[0].stringAt(2), "");
    const auto subscribes = callsOf(PUSH, "subscribe");
    ASSERT_EQ(subscribes.size(), 1u);
    EXPECT_EQ(subscribes[0].stringAt(2), existing);

    // The second error has the wording of an existing endpoint but names none, so there is nothing
    // to reuse and the chain stops just as for "Throttled".
    for (const std::string& error :
         {std::string("Throttled"),
          std::string("Endpoint already exists with the same Token, but different attributes.")}) {
        SCOPED_TRACE(error);
        javaSide->registry().clearLog();
        // Read anew in each pass, as the successful registration above has already been through
        // this key.
        const std::string stored = UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN);
        javaSide->pushTopics().setNextReplies(PushTopicsStandIn::Operation::CREATE_ENDPOINT,
                                              {Reply::atOnce({error, ""})});
        registerRemote();
        EXPECT_TRUE(callsOf(PUSH, "setEndpointAttributes").empty());
        EXPECT_TRUE(callsOf(PUSH, "subscribe").empty());
        EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN), stored);
    }
}

TEST_F(NotificationUtilTest, AFailedSubscriptionKeepsTheStoredOneThoughTheOldWasAskedToGo)
{
    setDevice(zf::core::Language::KOREAN, 0);
    storeSubscription("ja", "sub-tz-ja", 9);
    // The old subscription is asked to go before the new one is known to work. When the new one is
    // denied, all three stored values stay at ja, sub-tz-ja and 9, so they still describe the old
    // topic and not the Korean one at offset 0.
    javaSide->pushTopics().setNextReplies(PushTopicsStandIn::Operation::SUBSCRIBE, {Reply::atOnce({"Denied", ""})});
    registerRemote();
    EXPECT_EQ(firstArguments("unsubscribe"), std::vector<std::string> {"sub-tz-ja"});
    EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_SUBSCRIPTION_ARN), "sub-tz-ja");
    EXPECT_EQ(UserDefaultUtil::getStringForKey(user_default::Key::AWS_TOPIC_LANGUAGE_CODE), "ja");
    EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::AWS_TOPIC_UTCOFFSET), 9);
}

TEST_F(NotificationUtilTest, EachBackgroundLeavesFourRemindersAtSixInTheEvening)
{
    NotificationUtil::registerLocalNotifications();
    platform::Clock::setTime(START_TIME + 3600);
    // Registering again an hour later must replace the first four reminders. The delays below are
    // compared with intervals taken at the later time, 08:13:20 in Tokyo, so reminders left from
    // the first call would not match.
    NotificationUtil::registerLocalNotifications();
    const auto schedule = javaSide->notifications().getSchedule();
    ASSERT_EQ(schedule.size(), 4u);
    const int days[] = {3, 7, 14, 30};
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        SCOPED_TRACE(days[i]);
        const std::tm local = platform::Clock::localtime(schedule[i].fireTime);
        EXPECT_EQ(local.tm_hour, 18);
        EXPECT_EQ(local.tm_min, 0);
        EXPECT_EQ(schedule[i].delaySeconds, TimeUtil::getTimeInterval(days[i], 18));
        EXPECT_EQ(schedule[i].text,
                  LocalizeManager::getInstance()->localize("LOCAL_NOTI_DAY" + std::to_string(days[i])));
    }
    // Registering reminders does not switch the notification setting on; that takes the explicit
    // call below.
    EXPECT_FALSE(NotificationUtil::isNotificationEnabled());
    NotificationUtil::enableNotification();
    EXPECT_TRUE(NotificationUtil::isNotificationEnabled());
}

} // namespace
