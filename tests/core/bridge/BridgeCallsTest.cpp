// Every operation of the bridges as the Java side sees it: class, method, signature and
// arguments in order, and the natives each one binds right before its call.
#include "core/bridge/AWSAnalyticsManager.h"
#include "core/bridge/AWSCoreManager.h"
#include "core/bridge/AdManager.h"
#include "core/bridge/EveryplayManager.h"
#include "core/bridge/GameDataManager.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/bridge/ImagePickerUtil.h"
#include "core/bridge/S3Manager.h"
#include "core/bridge/SNSManager.h"
#include "core/bridge/SocialManager.h"
#include "tests/core/bridge/BridgeFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace zf::core;
using Lines = std::vector<std::string>;

namespace {

// JNI signatures list the parameter types in parentheses and then the return type, V for void. The
// number in each name is the count of String parameters.
constexpr const char* STRING2 = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* STRING3 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* STRING4 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* STRING5 =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Builds one expected log entry: "ad/AdManager.showBanner", "(I)V" and "1" give
// "ad/AdManager.showBanner (I)V (1)". In the arguments, strings stand in quotes, while numbers and
// booleans are bare.
std::string line(const std::string& classMethod, const std::string& signature, const std::string& arguments)
{
    return classMethod + " " + signature + " (" + arguments + ")";
}

struct Case {
    const char* name;
    std::function<void(platform::JavaStandIns&)> call;
    Lines expected;
};

class BridgeCallsTest : public BridgeFixture {};

TEST_F(BridgeCallsTest, EveryOperationReachesTheJavaSideAsWritten)
{
    // The class prefixes end with the dot, ready for a method name to be appended.
    const std::string G = "google/GooglePlayGameServicesUtils.";
    const std::string A = "ad/AdManager.";
    const std::string SNS = "aws/SNSManager.";
    const std::string AN = "aws/AWSAnalyticsManager.";
    const std::string V = "video/EveryplayManager.";
    // These callbacks do nothing, since only the outgoing calls are checked here. Some cases still
    // need a real callback instead of nullptr: putImageObject binds its native only when it has
    // one.
    const auto noAnswer = [](bool) {};
    const auto noErrorId = [](const std::string&, const std::string&) {};
    const auto noError = [](const std::string&) {};
    // The integer score crosses with its sign, so -42 arrives as -42. connect and disconnect each
    // bind a native of their own before the call that will be answered through it.
    GamePlatformManager* platformManager = GamePlatformManager::getInstance();
    // Saved games go through the same Java class as the game platform, hence the prefix G in both
    // groups. The data travels as a byte buffer, which the log shows by its size: "abc" is
    // bytes[3]. Empty data is still sent, as bytes[0], and does not skip the call.
    GameDataManager* data = GameDataManager::getInstance();
    // A banner position crosses as an int, BOTTOM being 1. The natives for interstitial and video
    // answers take an int as well, although the callbacks given to the manager take a bool, so the
    // conversion happens on the engine's side of the bridge.
    AdManager* ads = AdManager::getInstance();
    // Fetched without a region, this manager sends "Unknown" as the first argument of each call.
    // The three ways to publish share the Java method "publish" and differ in its last string:
    // empty for text, "json" for JSON, and the caller's own text for publishWithStructure. The
    // native is bound even when the callback is null, unlike in putImageObject.
    aws::SNSManager* sns = aws::SNSManager::getInstance();
    // An event carries its type and four lists: attribute names, attribute values, metric names
    // and metric values. Each element is followed by a comma, the last one too, so the metric "n"
    // of 5 gives "n," and "5,". An attribute with an empty value is kept and gives "Share Play
    // Result," and ",". An attribute with an empty name is left out together with its value.
    aws::AWSAnalyticsManager* analytics = aws::AWSAnalyticsManager::getInstance();
    // Recording binds more natives than the caller has callbacks. startRecording takes one
    // callback but binds four natives, three of them for the thumbnail, and stopRecording binds
    // two. The log is compared in order, so a changed binding order fails the case too.
    EveryplayManager* video = EveryplayManager::getInstance();

    // The cases run in this order on shared singletons, so state set by one is still there for the
    // next. Binding is repeated at each call: the three publish cases each expect the same "native
    // nativeCallbackPublish" line, even though the first of them has already bound it.
    const std::vector<Case> cases = {
        // Game platform.
        {"isConnected", [&](auto&) { platformManager->isConnected(); }, {line(G + "isConnected", "()Z", "")}},
        {"connect",
         [&](auto&) { platformManager->connect(noAnswer); },
         {"native nativeConnectCallback (Z)V", line(G + "signIn", "()V", "")}},
        {"disconnect",
         [&](auto&) { platformManager->disconnect(noAnswer); },
         {"native nativeDisconnectCallback (Z)V", line(G + "signOut", "()V", "")}},
        {"showRanking",
         [&](auto&) { platformManager->showRanking("board"); },
         {line(G + "displayLeaderboard", "(Ljava/lang/String;)V", R"("board")")}},
        {"sendScore",
         [&](auto&) { platformManager->sendScore("board", -42); },
         {line(G + "submitScoreLeaderboard", "(Ljava/lang/String;I)V", R"("board", -42)")}},
        {"showAchievements",
         [&](auto&) { platformManager->showAchievements(); },
         {line(G + "displayAchievements", "()V", "")}},
        {"unlockAchievement without its progress",
         [&](auto&) {
             // The progress never reaches the Java side. 0 and 100 lead to the same call, so even
             // a progress of 0 unlocks the achievement.
             platformManager->unlockAchievement("x", 0.0f);
             platformManager->unlockAchievement("x", 100.0f);
         },
         {line(G + "unlockAchievement", "(Ljava/lang/String;)V", R"("x")"),
          line(G + "unlockAchievement", "(Ljava/lang/String;)V", R"("x")")}},
        {"unlockAchievements in id order",
         [&](auto&) {
             // The ids go out in sorted order, one call each. "b" is written first here to show
             // that the order of writing does not matter, and the progress values 1 and 50 are
             // dropped as above.
             platformManager->unlockAchievements({{"b", 1}, {"a", 50}});
         },
         {line(G + "unlockAchievement", "(Ljava/lang/String;)V", R"("a")"),
          line(G + "unlockAchievement", "(Ljava/lang/String;)V", R"("b")")}},
        {"unlockAchievements of nothing", [&](auto&) { platformManager->unlockAchievements({}); }, {}},
        {"getId", [&](auto&) { platformManager->getId(); }, {line(G + "getId", "()Ljava/lang/String;", "")}},
        {"getName", [&](auto&) { platformManager->getName(); }, {line(G + "getName", "()Ljava/lang/String;", "")}},
        // Saved games.
        {"setSaveSyncFrequency",
         [&](auto&) { data->setSaveSyncFrequency(5); },
         {line(G + "setSaveSyncFrequency", "(I)V", "5")}},
        {"saveData",
         [&](auto&) { data->saveData("user_data_key", "abc", true); },
         {line(G + "saveData", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", R"("user_data_key", bytes[3], true)")}},
        {"saveData of nothing",
         [&](auto&) { data->saveData("k", "", false); },
         {line(G + "saveData", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", R"("k", bytes[0], false)")}},
        {"loadData",
         [&](auto&) { data->loadData("k"); },
         {line(G + "loadData", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", R"("k")")}},
        {"sync",
         [&](auto&) { data->sync("calls", noAnswer); },
         {"native nativeSyncFinishedCallback (Ljava/lang/String;Z)V",
          line(G + "syncData", "(Ljava/lang/String;)V", R"("calls")")}},
        {"removeData",
         [&](auto&) { data->removeData("k"); },
         {line(G + "removeData", "(Ljava/lang/String;)V", R"("k")")}},
        {"registerChangedExternallyCallback",
         [&](auto&) {
             // Registering binds the native even for a null callback and makes no Java call.
             // Unregistering leaves no trace in the log, so the two calls together give a single
             // line.
             data->registerChangedExternallyCallback(nullptr);
             data->unregisterChangedExternallyCallback();
         },
         {"native nativeDataChangedExternallyCallback ([Ljava/lang/String;)V"}},
        // Ads.
        {"setupBanner",
         [&](auto&) { ads->setupBanner("banner"); },
         {line(A + "setupBanner", "(Ljava/lang/String;)V", R"("banner")")}},
        {"preloadBanner", [&](auto&) { ads->preloadBanner(); }, {line(A + "preloadBanner", "()V", "")}},
        {"showBanner", [&](auto&) { ads->showBanner(AdManager::BOTTOM); }, {line(A + "showBanner", "(I)V", "1")}},
        {"hideBanner", [&](auto&) { ads->hideBanner(); }, {line(A + "hideBanner", "()V", "")}},
        {"setupInterstitial",
         [&](auto&) { ads->setupInterstitial("unit"); },
         {line(A + "setupInterstitial", "(Ljava/lang/String;)V", R"("unit")")}},
        {"preloadInterstitial while none is ready",
         [&](platform::JavaStandIns& java) {
             // Preloading asks first whether an ad is ready and starts loading only if the answer
             // is no, hence two lines in this case.
             java.ads().setInterstitialReady(false);
             ads->preloadInterstitial();
         },
         {line(A + "canShowInterstitial", "()Z", ""), line(A + "preloadInterstitial", "()V", "")}},
        {"preloadInterstitial while one is ready",
         [&](platform::JavaStandIns& java) {
             // With an ad ready, the question is the only call and no second load is started.
             java.ads().setInterstitialReady(true);
             ads->preloadInterstitial();
         },
         {line(A + "canShowInterstitial", "()Z", "")}},
        {"showInterstitial",
         [&](auto&) { ads->showInterstitial(noAnswer); },
         {"native nativeCallbackInterstitialAd (I)V", line(A + "showInterstitial", "()V", "")}},
        {"setupVideo",
         [&](auto&) { ads->setupVideo("app", "key"); },
         {line(A + "setupVideo", STRING2, R"("app", "key")")}},
        {"preloadVideo", [&](auto&) { ads->preloadVideo(); }, {line(A + "preloadVideo", "()V", "")}},
        {"canShowVideo", [&](auto&) { ads->canShowVideo(); }, {line(A + "canShowVideo", "()Z", "")}},
        {"showVideo",
         [&](auto&) { ads->showVideo(noAnswer); },
         {"native nativeCallbackVideoAd (I)V", line(A + "showVideo", "()V", "")}},
        {"isVideoPlaying", [&](auto&) { ads->isVideoPlaying(); }, {line(A + "isVideoPlaying", "()Z", "")}},
        // Cloud configuration, with a quote in the pool escaped.
        {"configure",
         [&](auto&) {
             aws::Settings settings;
             // The quote sits in the middle of the id to check the JSON escaping. The JSON holds
             // p\"q, and the log escapes it once more when it quotes the whole argument, which
             // gives p\\\"q in the expected text. Only the pool id is set here; the two regions in
             // the JSON are filled in without the caller's help.
             settings.cognito.identityPoolId = "us-east-1:p\"q";
             aws::configure(settings);
         },
         {line(
             "aws/AWSCoreManager.configure", "(Ljava/lang/String;)V",
             R"("{\"defaults\":{\"region\":\"us-west-2\"},\"cognito\":{\"region\":\"us-east-1\",\"identityPoolId\":\"us-east-1:p\\\"q\"}}")")}},
        // Push topics, region name first.
        {"createEndpoint",
         [&](auto&) { sns->createEndpoint("app", "token", "", noErrorId); },
         {"native nativeCallbackCreateEndpoint (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "createEndpoint", STRING4, R"("Unknown", "app", "token", "")")}},
        {"setEndpointAttributes",
         [&](auto&) { sns->setEndpointAttributes("endpoint", "attributes", noError); },
         {"native nativeCallbackSetEndpointAttributes (Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "setEndpointAttributes", STRING3, R"("Unknown", "endpoint", "attributes")")}},
        {"subscribe",
         [&](auto&) { sns->subscribe("topic", "endpoint", nullptr); },
         {"native nativeCallbackSubscribe (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "subscribe", STRING3, R"("Unknown", "topic", "endpoint")")}},
        {"unsubscribe",
         [&](auto&) { sns->unsubscribe("subscription", nullptr); },
         {"native nativeCallbackUnsubscribe (Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "unsubscribe", STRING2, R"("Unknown", "subscription")")}},
        {"publishText",
         [&](auto&) { sns->publishText("topic", "message", nullptr); },
         {"native nativeCallbackPublish (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "publish", STRING4, R"("Unknown", "topic", "message", "")")}},
        {"publishJson",
         [&](auto&) { sns->publishJson("topic", "{}", nullptr); },
         {"native nativeCallbackPublish (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "publish", STRING4, R"("Unknown", "topic", "{}", "json")")}},
        {"publishWithStructure",
         [&](auto&) { sns->publishWithStructure("endpoint", "m", "s", nullptr); },
         {"native nativeCallbackPublish (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          line(SNS + "publish", STRING4, R"("Unknown", "endpoint", "m", "s")")}},
        // Object storage: with a callback the answer is bound first.
        {"putImageObject",
         [&](auto&) {
             // The strings arrive in the order of the parameters, with the access setting turned
             // from its constant into the text "public-read". The file is handed over by its path,
             // not by its contents.
             aws::S3Manager::getInstance()->putImageObject("bucket", "stage/1.png", "image/png", "max-age=60",
                                                           aws::ACL_PUBLIC_READ, "/tmp/1.png", noError);
         },
         {"native nativeCallbackPutObject (Ljava/lang/String;)V",
          line("aws/S3Manager.putObject",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
               "Ljava/lang/String;)V",
               R"("bucket", "stage/1.png", "image/png", "max-age=60", "public-read", "/tmp/1.png")")}},
        // Cloud analytics.
        {"setUp", [&](auto&) { analytics->setUp("app", "pool"); }, {line(AN + "setUp", STRING2, R"("app", "pool")")}},
        {"submitEvents of a type",
         [&](auto&) { analytics->submitEvents("Launch"); },
         {line(AN + "recordEvent", STRING5, R"("Launch", "", "", "", "")")}},
        {"submitEvents with an empty value",
         [&](auto&) { analytics->submitEvents("Share Image", "Share Play Result", ""); },
         {line(AN + "recordEvent", STRING5, R"("Share Image", "Share Play Result,", ",", "", "")")}},
        {"submitEvents without an attribute name",
         [&](auto&) { analytics->submitEvents("E", "", "v"); },
         {line(AN + "recordEvent", STRING5, R"("E", "", "", "", "")")}},
        {"submitEvents with a metric",
         [&](auto&) { analytics->submitEvents("E", "n", 5); },
         {line(AN + "recordEvent", STRING5, R"("E", "", "", "n,", "5,")")}},
        {"submitEvents with both",
         [&](auto&) { analytics->submitEvents("E", "a,b", "1", "n", -1); },
         {line(AN + "recordEvent", STRING5, R"("E", "a,b,", "1,", "n,", "-1,")")}},
        {"submitEvents of maps in name order",
         [&](auto&) {
             // Both maps are written out of order and come out sorted by name, each value at the
             // same position as its name. {b: 2, a: 1} becomes "a,b," and "1,2,", and {z: -3, a:
             // 10} becomes "a,z," and "10,-3,".
             analytics->submitEvents("E", {{"b", "2"}, {"a", "1"}}, {{"z", -3}, {"a", 10}});
         },
         {line(AN + "recordEvent", STRING5, R"("E", "a,b,", "1,2,", "a,z,", "10,-3,")")}},
        // Sharing asks the platform each time.
        {"isPlatformShareAvailable",
         [&](auto&) { SocialManager::getInstance()->isPlatformShareAvailable(Social::TWITTER); },
         {line("social/request/SocialRequest.hasActivity", "(I)Z", "3")}},
        // Recording.
        {"setup",
         [&](auto&) { video->setup("id", "secret", "uri"); },
         {line(V + "setup", STRING3, R"("id", "secret", "uri")")}},
        {"queries",
         [&](auto&) {
             // Each query makes a Java call of its own. An answer kept on the engine's side would
             // show up here as a missing line.
             video->isSupported();
             video->isReadyForRecording();
             video->canRecording();
             video->isRecording();
             video->isPaused();
         },
         {line(V + "isSupported", "()Z", ""), line(V + "isReadyForRecording", "()Z", ""),
          line(V + "canRecording", "()Z", ""), line(V + "isRecording", "()Z", ""), line(V + "isPaused", "()Z", "")}},
        {"startRecording binds four natives",
         [&](auto&) { video->startRecording(noAnswer); },
         {"native nativeCallbackRecordingDidStart (I)V", "native nativeCallbackStartThumbnailUpdate ()V",
          "native nativeCallbackReadyThumbnailTextureId (I)V", "native nativeCallbackReadyThumbnailPortraitMode (I)V",
          line(V + "startRecording", "()V", "")}},
        {"pause and resume",
         [&](auto&) {
             // Neither call has an answer to wait for, so no native is bound.
             video->pauseRecording();
             video->resumeRecording();
         },
         {line(V + "pauseRecording", "()V", ""), line(V + "resumeRecording", "()V", "")}},
        {"stopRecording binds two natives",
         [&](auto&) { video->stopRecording(noAnswer); },
         {"native nativeCallbackStopThumbnailUpdate ()V", "native nativeCallbackRecordingDidStop (I)V",
          line(V + "stopRecording", "()V", "")}},
        {"showRecordedVideo binds one native",
         [&](auto&) { video->showRecordedVideo(noAnswer); },
         {"native nativeCallbackUploadDidComplete (I)V", line(V + "showRecordedVideo", "()V", "")}},
        {"setMaxRecordingMinutes",
         [&](auto&) { video->setMaxRecordingMinutes(30); },
         {line(V + "setMaxRecordingMinutes", "(I)V", "30")}},
        {"setMetadata in key order, digits as strings",
         [&](auto&) {
             // The keys come out sorted, "stage" before "title", whatever the order of writing.
             // The value "12" keeps its quotes in the JSON and does not turn into a number.
             video->setMetadata({{"title", "T"}, {"stage", "12"}});
         },
         {line(V + "setMetadata", "(Ljava/lang/String;)V", R"("{\"stage\":\"12\",\"title\":\"T\"}")")}},
        {"setThumbnailSize",
         [&](auto&) { video->setThumbnailSize(128, 72); },
         {line(V + "setThumbnailSize", "(II)V", "128, 72")}},
        {"showPlatform", [&](auto&) { video->showPlatform(); }, {line(V + "showPlatform", "()V", "")}},
        {"showPlatformWithPath",
         [&](auto&) { video->showPlatformWithPath("/game/feed"); },
         {line(V + "showPlatformWithPath", "(Ljava/lang/String;)V", R"("/game/feed")")}},
        // Image picker: the size truncated.
        {"pickAndSaveImage",
         [&](auto&) { ImagePickerUtil::pickAndSaveImage("/p/me.png", 150.9f, nullptr); },
         {"native executePickCallback (I)V",
          line("image/picker/ImagePickerManager.pickAndSaveImage", "(Ljava/lang/String;I)V", R"("/p/me.png", 150)")}},
    };
    for (const Case& c : cases) {
        // The previous case may still have answers under way on the Java thread. Waiting for them
        // before the log is cleared keeps their traces out of this case; in the opposite order
        // they could land in the fresh log.
        standIns.waitForJavaThread();
        standIns.registry().clearLog();
        c.call(standIns);
        // The log is read straight after the call, without running a frame or waiting. This works
        // only because an operation has reached the Java side by the time it returns.
        EXPECT_EQ(log(), c.expected) << c.name;
    }
    // The video manager is a singleton and outlives this test, so the 128 x 72 set by a case above
    // must not stay in it for the tests that follow.
    video->setThumbnailSize(256, 144);
}

} // namespace
