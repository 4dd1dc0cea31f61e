#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"
#include "platform/storage/Clock.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* ADS = "jp/co/zofarin/libzfcore/ad/AdManager";
constexpr const char* NETWORK = "jp/co/zofarin/libzfcore/util/NetworkUtils";
constexpr const char* SOCIAL = "jp/co/zofarin/libzfcore/social/request/SocialRequest";
constexpr const char* NOTIFICATIONS = "jp/co/zofarin/libzfcore/util/LocalNotificationUtils";
constexpr const char* DEVICE = "jp/co/zofarin/libzfcore/util/DeviceUtils";
constexpr const char* APPLICATION = "jp/co/zofarin/libzfcore/util/ApplicationUtils";

using ServiceStandInsTest = StandInFixture;

TEST_F(ServiceStandInsTest, AdsAnswerAfterTheirDelayAndVideoPlaysUntilThen)
{
    std::vector<std::string> answers;
    bindNative("ad/AdManager", "nativeCallbackInterstitialAd", NativeMethodSignature::INT,
               std::function<void(std::int32_t)>(
                   [&](std::int32_t shown) { answers.push_back("interstitial " + std::to_string(shown)); }));
    bindNative("ad/AdManager", "nativeCallbackVideoAd", NativeMethodSignature::INT,
               std::function<void(std::int32_t)>(
                   [&](std::int32_t watched) { answers.push_back("video " + std::to_string(watched)); }));
    standIns.ads().setInterstitialReady(false);
    standIns.ads().setInterstitialAnswer({0, 0.5f, 1});
    standIns.ads().setVideoAnswer({1, 3.0f, 1});

    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(ADS, "canShowInterstitial", "()Z"));
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(ADS, "canShowVideo", "()Z"));
    JavaBridge::callStaticVoidMethod(ADS, "showInterstitial", "()V");
    JavaBridge::callStaticVoidMethod(ADS, "showVideo", "()V");
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(ADS, "isVideoPlaying", "()Z"));

    standIns.advanceTime(1.0f);
    settle();
    EXPECT_THAT(answers, ElementsAre("interstitial 0"));
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(ADS, "isVideoPlaying", "()Z"));

    standIns.advanceTime(2.0f);
    settle();
    EXPECT_THAT(answers, ElementsAre("interstitial 0", "video 1"));
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(ADS, "isVideoPlaying", "()Z"));
}

TEST_F(ServiceStandInsTest, NetworkStatusAndChangeNotice)
{
    std::vector<int> notices;
    bindNative("network/NetworkChangeReceiver", "onReceiveNetworkStatus", NativeMethodSignature::INT,
               std::function<void(std::int32_t)>([&](std::int32_t status) { notices.push_back(status); }));
    EXPECT_EQ(JavaBridge::callStaticIntMethod(NETWORK, "getCurrentStatus", "()I"), 1);
    standIns.network().setStatus(0);
    EXPECT_EQ(JavaBridge::callStaticIntMethod(NETWORK, "getCurrentStatus", "()I"), 0);

    standIns.network().notifyStatus(0);
    standIns.network().notifyStatus(1);
    settle();
    EXPECT_THAT(notices, ElementsAre(0, 1));
    EXPECT_EQ(nativesOnEngineThread, 0);
    EXPECT_EQ(JavaBridge::callStaticIntMethod(NETWORK, "getCurrentStatus", "()I"), 1);
}

TEST_F(ServiceStandInsTest, UrlEncodingThroughTheDottedClassName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a-Z_0.9*", "a-Z_0.9*"},
        {"#plinkora stage 57", "%23plinkora+stage+57"},
        {"https://x/?a=b&c", "https%3A%2F%2Fx%2F%3Fa%3Db%26c"},
        {"\xE3\x81\x82~", "%E3%81%82%7E"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(JavaBridge::callStaticStringMethod("jp.co.zofarin.libzfcore.util.NetworkUtils", "urlEncode",
                                                     "(Ljava/lang/String;)Ljava/lang/String;", text),
                  encoded);
    }
}

TEST_F(ServiceStandInsTest, ShareTargetsAndTheTripToTheTargetApp)
{
    int backgroundCycles = 0;
    standIns.hooks().backgroundCycle = [&] { ++backgroundCycles; };
    standIns.social().setInstalledTargets({3, 4});

    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(SOCIAL, "hasActivity", "(I)Z", 2));
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(SOCIAL, "hasActivity", "(I)Z", 3));
    JavaBridge::callStaticVoidMethod(SOCIAL, "share",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                     "I cleared it", "https://x/s/1", "/w/shareImage.png", "", 3);
    JavaBridge::callStaticVoidMethod(DEVICE, "openUrl", "(Ljava/lang/String;)V", "https://web/share?text=a");

    EXPECT_EQ(backgroundCycles, 1);
    EXPECT_THAT(
        loggedCalls("social/request/SocialRequest").back(),
        "social/request/SocialRequest.share(\"I cleared it\", \"https://x/s/1\", \"/w/shareImage.png\", \"\", 3)");
    EXPECT_THAT(standIns.device().getOpenedUrls(), ElementsAre("https://web/share?text=a"));
}

TEST_F(ServiceStandInsTest, NotificationScheduleFollowsTheClock)
{
    Clock::setTime(1700000000);
    JavaBridge::callStaticVoidMethod(NOTIFICATIONS, "setLocalNotification", "(Ljava/lang/String;I)V", "stale", 60);
    JavaBridge::callStaticVoidMethod(NOTIFICATIONS, "clearAllLocalNotifications", "()V");
    JavaBridge::callStaticVoidMethod(NOTIFICATIONS, "setLocalNotification", "(Ljava/lang/String;I)V", "come back",
                                     3 * 86400);
    Clock::useSystemClock();

    const auto schedule = standIns.notifications().getSchedule();
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(schedule[0].text, "come back");
    EXPECT_EQ(schedule[0].fireTime, 1700000000 + 3 * 86400);
}

TEST_F(ServiceStandInsTest, DeviceAndApplicationFacts)
{
    // The default device is on none of the game's lists of devices without recording.
    const std::string model = JavaBridge::callStaticStringMethod(DEVICE, "getModel", "()Ljava/lang/String;");
    std::string manufacturer = JavaBridge::callStaticStringMethod(DEVICE, "getManufacturer", "()Ljava/lang/String;");
    for (char& c : manufacturer) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(model, "C5303");
    EXPECT_NE(model, "HTL23");
    EXPECT_NE(model.rfind("Nexus 10", 0), 0u);
    EXPECT_NE(manufacturer.rfind("samsung", 0), 0u);

    Clock::setTimeZone("JST-9");
    EXPECT_EQ(JavaBridge::callStaticIntMethod(DEVICE, "getUtcOffsetInMilliseconds", "()I"), 9 * 3600 * 1000);
    Clock::setTimeZone("UTC0");

    DeviceStandIn::Facts facts;
    facts.languageCode = "pt";
    facts.countryCode = "Z2";
    facts.utcOffsetMilliseconds = -12600000;
    standIns.device().setFacts(facts);
    EXPECT_EQ(JavaBridge::callStaticStringMethod(DEVICE, "getLanguageCode", "()Ljava/lang/String;"), "pt");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(DEVICE, "getCountryCode", "()Ljava/lang/String;"), "Z2");
    EXPECT_EQ(JavaBridge::callStaticIntMethod(DEVICE, "getUtcOffsetInMilliseconds", "()I"), -12600000);

    ApplicationStandIn::Facts application;
    application.externalVersion = "2.1.0";
    application.installedApplications = {0};
    standIns.application().setFacts(application);
    EXPECT_EQ(JavaBridge::callStaticStringMethod(APPLICATION, "getCurrentExternalVersion", "()Ljava/lang/String;"),
              "2.1.0");
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(APPLICATION, "isInstalled", "(I)Z", 0));
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(APPLICATION, "isInstalled", "(I)Z", 1));
}

TEST_F(ServiceStandInsTest, MailerAndExit)
{
    int exits = 0;
    JavaBridge::callStaticVoidMethod(DEVICE, "exitApplication", "()V");
    standIns.hooks().exitApplication = [&] { ++exits; };
    JavaBridge::callStaticVoidMethod(DEVICE, "exitApplication", "()V");
    JavaBridge::callStaticVoidMethod(DEVICE, "openMailer", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                     "support@example.com", "Support", "Model: Desktop");
    EXPECT_EQ(exits, 1);
    const auto mails = standIns.device().getMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].address, "support@example.com");
    EXPECT_EQ(mails[0].subject, "Support");
    EXPECT_EQ(mails[0].body, "Model: Desktop");
}

TEST_F(ServiceStandInsTest, AnalyticsAndConfigurationAreLoggedExactly)
{
    const std::string configuration =
        R"({"defaults":{"region":"us-west-2"},"cognito":{"region":"us-east-1","identityPoolId":"us-east-1:p"}})";
    JavaBridge::callStaticVoidMethod("jp/co/zofarin/libzfcore/aws/AWSCoreManager", "configure", "(Ljava/lang/String;)V",
                                     configuration);
    JavaBridge::callStaticVoidMethod("jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager", "recordEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                     "Ljava/lang/String;)V",
                                     "Share Image", "Share Play Result,", ",", "", "");
    JavaBridge::callStaticVoidMethod("jp/co/zofarin/libzfcore/util/AnalyticsUtils", "sendEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", "Launch", "Launched",
                                     "", 1);

    const auto configured = standIns.registry().getCalls("jp/co/zofarin/libzfcore/aws/AWSCoreManager");
    ASSERT_EQ(configured.size(), 1u);
    EXPECT_EQ(configured[0].stringAt(0), configuration);
    EXPECT_THAT(
        loggedCalls("aws/AWSAnalyticsManager"),
        ElementsAre(R"(aws/AWSAnalyticsManager.recordEvent("Share Image", "Share Play Result,", ",", "", ""))"));
    EXPECT_THAT(loggedCalls("util/AnalyticsUtils"),
                ElementsAre(R"(util/AnalyticsUtils.sendEvent("Launch", "Launched", "", 1))"));
}

} // namespace
