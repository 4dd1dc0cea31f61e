#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"
#include "platform/storage/Clock.h"
#include "tests/support/ScratchPath.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// JavaBridge and registry().getCalls take these full names, while bindNative and loggedCalls take
// only the part after libzfcore/.
constexpr const char* ADS = "jp/co/zofarin/libzfcore/ad/AdManager";
constexpr const char* NETWORK = "jp/co/zofarin/libzfcore/util/NetworkUtils";
constexpr const char* SOCIAL = "jp/co/zofarin/libzfcore/social/request/SocialRequest";
constexpr const char* NOTIFICATIONS = "jp/co/zofarin/libzfcore/util/LocalNotificationUtils";
constexpr const char* DEVICE = "jp/co/zofarin/libzfcore/util/DeviceUtils";
constexpr const char* APPLICATION = "jp/co/zofarin/libzfcore/util/ApplicationUtils";

using ServiceStandInsTest = StandInFixture;

// Both ads are started back to back and each runs on its own delay, so the shorter one ends while
// the other is still playing.
TEST_F(ServiceStandInsTest, AdsAnswerAfterTheirDelayAndVideoPlaysUntilThen)
{
    std::vector<std::string> answers;
    bindNative("ad/AdManager", "nativeCallbackInterstitialAd", NativeMethodSignature::INT,
               std::function<void(std::int32_t)>(
                   [&](std::int32_t shown) { answers.push_back("interstitial " + std::to_string(shown)); }));
    bindNative("ad/AdManager", "nativeCallbackVideoAd", NativeMethodSignature::INT,
               std::function<void(std::int32_t)>(
                   [&](std::int32_t watched) { answers.push_back("video " + std::to_string(watched)); }));
    // What the desktop shows of each ad, heard on the engine thread.
    std::vector<std::string> shown;
    standIns.hooks().showAd = [&](bool video, float seconds) {
        // Three characters of the printed float are enough to tell the ads apart: 0.5 prints as
        // "0.500000" and is kept as "0.5".
        shown.push_back((video ? "video " : "interstitial ") + std::to_string(seconds).substr(0, 3));
    };
    standIns.hooks().endAd = [&] { shown.push_back("end"); };
    standIns.ads().setInterstitialReady(false);
    // The fields are value, delay in seconds and count: the interstitial answers 0 once after 0.5
    // s, the video answers 1 once after 3 s.
    standIns.ads().setInterstitialAnswer({0, 0.5f, 1});
    standIns.ads().setVideoAnswer({1, 3.0f, 1});

    // Readiness only changes what this query returns. The showInterstitial call below still shows
    // the ad and plays its script.
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(ADS, "canShowInterstitial", "()Z"));
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(ADS, "canShowVideo", "()Z"));
    JavaBridge::callStaticVoidMethod(ADS, "showInterstitial", "()V");
    JavaBridge::callStaticVoidMethod(ADS, "showVideo", "()V");
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(ADS, "isVideoPlaying", "()Z"));

    // No time has passed yet, so the ads are reported as shown but neither has ended or answered.
    settle();
    EXPECT_THAT(shown, ElementsAre("interstitial 0.5", "video 3.0"));

    // One second is past the interstitial's 0.5 s but not the video's 3 s, so exactly one answer
    // and one end are due.
    standIns.advanceTime(1.0f);
    settle();
    EXPECT_THAT(answers, ElementsAre("interstitial 0"));
    EXPECT_THAT(shown, ElementsAre("interstitial 0.5", "video 3.0", "end"));
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(ADS, "isVideoPlaying", "()Z"));

    // The total is now 3.0 s, exactly the video's delay: an answer is due when its time is
    // reached, not only once it is passed. The same moment stops isVideoPlaying.
    standIns.advanceTime(2.0f);
    settle();
    EXPECT_THAT(answers, ElementsAre("interstitial 0", "video 1"));
    EXPECT_THAT(shown, ElementsAre("interstitial 0.5", "video 3.0", "end", "end"));
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(ADS, "isVideoPlaying", "()Z"));

    // An ad scripted never to answer is shown without an end.
    standIns.ads().setVideoAnswer(ScriptedAnswer<int>::never());
    JavaBridge::callStaticVoidMethod(ADS, "showVideo", "()V");
    standIns.advanceTime(60.0f);
    settle();
    // An answer that never comes is passed to showAd as -1 seconds, which prints as "-1.000000"
    // and is cut to "-1.". A minute later there is still no fifth "end" style entry after it.
    EXPECT_THAT(shown, ElementsAre("interstitial 0.5", "video 3.0", "end", "end", "video -1."));
}

// Separates the two ways to change the status. setStatus only changes what the query returns,
// while notifyStatus also calls the native.
TEST_F(ServiceStandInsTest, NetworkStatusAndChangeNotice)
{
    std::vector<int> notices;
    bindNative("network/NetworkChangeReceiver", "onReceiveNetworkStatus", NativeMethodSignature::INT,
               std::function<void(std::int32_t)>([&](std::int32_t status) { notices.push_back(status); }));
    EXPECT_EQ(JavaBridge::callStaticIntMethod(NETWORK, "getCurrentStatus", "()I"), 1);
    standIns.network().setStatus(0);
    EXPECT_EQ(JavaBridge::callStaticIntMethod(NETWORK, "getCurrentStatus", "()I"), 0);

    // The status is already 0, yet this still sends a notice: repeats are not filtered out. Had
    // setStatus sent one as well, the list would start with two zeros.
    standIns.network().notifyStatus(0);
    standIns.network().notifyStatus(1);
    settle();
    EXPECT_THAT(notices, ElementsAre(0, 1));
    EXPECT_EQ(nativesOnEngineThread, 0);
    // The last notice also became the current status, so a query made after a notice agrees with
    // it.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(NETWORK, "getCurrentStatus", "()I"), 1);
}

// The class name is written with dots here and must reach the same class as the slashed NETWORK
// name.
TEST_F(ServiceStandInsTest, UrlEncodingThroughTheDottedClassName)
{
    // The rules are those of form encoding: letters, digits and - _ . * stay, a space becomes +,
    // and each other byte becomes % with two upper-case hex digits. A three-byte UTF-8 character
    // therefore gives three groups, and ~ is encoded too, unlike in plain URI escaping.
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

// Only targets in the installed list have an activity, so 2 is refused and 3 accepted.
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

    // One cycle is counted for the share and the openUrl together, so only one of the two calls
    // runs the hook. The count is read without settle(), so the hook has to run before the call
    // returns.
    EXPECT_EQ(backgroundCycles, 1);
    // The log quotes strings and leaves the integer target bare. The last entry is taken because
    // hasActivity was called on the same class before.
    EXPECT_THAT(
        loggedCalls("social/request/SocialRequest").back(),
        "social/request/SocialRequest.share(\"I cleared it\", \"https://x/s/1\", \"/w/shareImage.png\", \"\", 3)");
    EXPECT_THAT(standIns.device().getOpenedUrls(), ElementsAre("https://web/share?text=a"));
}

// A share is written as share-N.txt, with share-N.png beside it when there is a picture, and N is
// one above what the folder already holds. The showShare hook receives the picture's path if one
// was kept, otherwise the text's.
TEST_F(ServiceStandInsTest, SharesAreKeptNumberedInTheShareFolderAndShownByTheirFile)
{
    const std::filesystem::path scratch = scratchPathForTest("kept_shares");
    // Files left from an earlier run would push the numbers up and break the expected names.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch / "clear.png") << "picture bytes";
    const std::filesystem::path folder = scratch / "shares";
    std::filesystem::create_directories(folder);
    // A share of an earlier run keeps its number.
    std::ofstream(folder / "share-1.txt") << "old\n";
    std::vector<std::string> shownFiles;
    // An empty function, so the background trip that a share triggers does nothing here.
    standIns.hooks().backgroundCycle = [] {};
    standIns.hooks().showShare = [&](const std::string& file) { shownFiles.push_back(file); };
    standIns.social().setShareFolder(folder.string());

    // shownFile is the name expected at the hook, and a null keptPicture means that no .png may
    // exist.
    struct Case {
        const char* text;
        const char* link;
        std::string picture;
        const char* shownFile;
        const char* keptText;
        const char* keptPicture;
    };
    // The rows depend on their order, since each share takes the next number: 2, 3, then 4. The
    // kept text is the text, a newline, the link and a newline, so an empty link leaves "No
    // picture\n\n".
    const Case cases[] = {
        {"I cleared it #Plinkora", "https://x/s/1", (scratch / "clear.png").string(), "share-2.png",
         "I cleared it #Plinkora\nhttps://x/s/1\n", "picture bytes"},
        {"No picture", "", "", "share-3.txt", "No picture\n\n", nullptr},
        // A picture that cannot be read leaves the text alone.
        {"Lost picture", "", (scratch / "missing.png").string(), "share-4.txt", "Lost picture\n\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        shownFiles.clear();
        JavaBridge::callStaticVoidMethod(SOCIAL, "share",
                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                         c.text, c.link, c.picture, "", 3);
        settle();
        EXPECT_THAT(shownFiles, ElementsAre((folder / c.shownFile).string()));
        // replace_extension() without an argument drops the extension, turning share-2.png into
        // share-2, from which both file names can be built.
        const std::string base = (folder / c.shownFile).replace_extension().string();
        std::stringstream kept;
        // If the text file is missing, nothing is copied and the comparison fails on an empty
        // string instead of the test crashing.
        kept << std::ifstream(base + ".txt").rdbuf();
        EXPECT_EQ(kept.str(), c.keptText);
        EXPECT_EQ(std::filesystem::exists(base + ".png"), c.keptPicture != nullptr);
        if (c.keptPicture != nullptr) {
            std::stringstream picture;
            picture << std::ifstream(base + ".png").rdbuf();
            EXPECT_EQ(picture.str(), c.keptPicture);
        }
    }

    // A folder that cannot be made keeps nothing and shows nothing.
    std::ofstream(scratch / "blocked") << "file";
    standIns.social().setShareFolder((scratch / "blocked" / "shares").string());
    shownFiles.clear();
    JavaBridge::callStaticVoidMethod(SOCIAL, "share",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                     "text", "", "", "", 1);
    settle();
    EXPECT_TRUE(shownFiles.empty());
}

// The second argument is a delay in seconds from the Clock's current time, and the stored fire
// time is absolute.
TEST_F(ServiceStandInsTest, NotificationScheduleFollowsTheClock)
{
    Clock::setTime(1700000000);
    JavaBridge::callStaticVoidMethod(NOTIFICATIONS, "setLocalNotification", "(Ljava/lang/String;I)V", "stale", 60);
    // Removes the "stale" entry; without it the schedule would hold two notifications.
    JavaBridge::callStaticVoidMethod(NOTIFICATIONS, "clearAllLocalNotifications", "()V");
    JavaBridge::callStaticVoidMethod(NOTIFICATIONS, "setLocalNotification", "(Ljava/lang/String;I)V", "come back",
                                     3 * 86400);
    // Done before the checks, because a failing ASSERT_EQ leaves the test at once and would keep
    // the clock fixed for the tests that follow. It also shows that the fire time was worked out
    // at the call: 1700000000 + 259200 = 1700259200.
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
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(model, "C5303");
    EXPECT_NE(model, "HTL23");
    // rfind with position 0 can only match at the start, so this checks that the model does not
    // begin with the prefix.
    EXPECT_NE(model.rfind("Nexus 10", 0), 0u);
    EXPECT_NE(manufacturer.rfind("samsung", 0), 0u);

    // POSIX zone strings count westward, so "JST-9" lies nine hours ahead of UTC and gives
    // 32400000 ms. Until facts are set, the offset follows the Clock's zone.
    Clock::setTimeZone("JST-9");
    EXPECT_EQ(JavaBridge::callStaticIntMethod(DEVICE, "getUtcOffsetInMilliseconds", "()I"), 9 * 3600 * 1000);
    Clock::setTimeZone("UTC0");

    DeviceStandIn::Facts facts;
    facts.languageCode = "pt";
    facts.countryCode = "Z2";
    // Three and a half hours behind UTC. Once given, this offset wins over the zone, which is UTC
    // at this point.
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
    // No hook is set yet, so this first call must pass without effect. Only the second one counts,
    // which is why exits ends at 1.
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

// Arguments have to reach the log unchanged, including a trailing comma, a lone comma and empty
// strings; the quotes keep these apart from the separators.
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
    // The JSON is compared with the recorded argument itself, so no quoting or escaping of the log
    // format comes into play.
    EXPECT_EQ(configured[0].stringAt(0), configuration);
    EXPECT_THAT(
        loggedCalls("aws/AWSAnalyticsManager"),
        ElementsAre(R"(aws/AWSAnalyticsManager.recordEvent("Share Image", "Share Play Result,", ",", "", ""))"));
    EXPECT_THAT(loggedCalls("util/AnalyticsUtils"),
                ElementsAre(R"(util/AnalyticsUtils.sendEvent("Launch", "Launched", "", 1))"));
}

} // namespace
