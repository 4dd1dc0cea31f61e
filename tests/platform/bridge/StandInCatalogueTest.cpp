#include "platform/audio/AudioEngine.h"
#include "platform/bridge/JavaStandIns.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Holds bare pointers, which is enough because the rows are built from string literals that live
// as long as the program.
struct JavaMethod {
    // Separated by slashes, except in the urlEncode row, which uses dots. The registry has to find
    // that spelling too, so don't bring the row into line with the others.
    const char* classPath;
    const char* method;
    const char* signature;
};

// Works through the joining of neighbouring string literals: "(" S S ")V" becomes
// "(Ljava/lang/String;Ljava/lang/String;)V". Both macros are undefined after the table, so such a
// short name can't disturb later code.
#define S "Ljava/lang/String;"
// Ends in a slash, so LIB "ad/AdManager" gives "jp/co/zofarin/libzfcore/ad/AdManager".
#define LIB "jp/co/zofarin/libzfcore/"

// Every static Java method the game and its core library call.
const JavaMethod GAME_CALLS[] = {
    {LIB "google/GooglePlayGameServicesUtils", "isConnected", "()Z"},
    {LIB "google/GooglePlayGameServicesUtils", "signIn", "()V"},
    {LIB "google/GooglePlayGameServicesUtils", "signOut", "()V"},
    {LIB "google/GooglePlayGameServicesUtils", "getId", "()" S},
    {LIB "google/GooglePlayGameServicesUtils", "getName", "()" S},
    {LIB "google/GooglePlayGameServicesUtils", "displayAchievements", "()V"},
    {LIB "google/GooglePlayGameServicesUtils", "unlockAchievement", "(" S ")V"},
    {LIB "google/GooglePlayGameServicesUtils", "displayLeaderboard", "(" S ")V"},
    {LIB "google/GooglePlayGameServicesUtils", "submitScoreLeaderboard", "(" S "I)V"},
    {LIB "google/GooglePlayGameServicesUtils", "setSaveSyncFrequency", "(I)V"},
    {LIB "google/GooglePlayGameServicesUtils", "saveData", "(" S "Ljava/nio/ByteBuffer;Z)V"},
    {LIB "google/GooglePlayGameServicesUtils", "loadData", "(" S ")Ljava/nio/ByteBuffer;"},
    {LIB "google/GooglePlayGameServicesUtils", "syncData", "(" S ")V"},
    {LIB "google/GooglePlayGameServicesUtils", "removeData", "(" S ")V"},
    {LIB "ad/AdManager", "setupBanner", "(" S ")V"},
    {LIB "ad/AdManager", "preloadBanner", "()V"},
    {LIB "ad/AdManager", "showBanner", "(I)V"},
    {LIB "ad/AdManager", "hideBanner", "()V"},
    {LIB "ad/AdManager", "setupInterstitial", "(" S ")V"},
    {LIB "ad/AdManager", "preloadInterstitial", "()V"},
    {LIB "ad/AdManager", "canShowInterstitial", "()Z"},
    {LIB "ad/AdManager", "showInterstitial", "()V"},
    {LIB "ad/AdManager", "setupVideo", "(" S S ")V"},
    {LIB "ad/AdManager", "preloadVideo", "()V"},
    {LIB "ad/AdManager", "canShowVideo", "()Z"},
    {LIB "ad/AdManager", "showVideo", "()V"},
    {LIB "ad/AdManager", "isVideoPlaying", "()Z"},
    {LIB "util/NetworkUtils", "getCurrentStatus", "()I"},
    {"jp.co.zofarin.libzfcore.util.NetworkUtils", "urlEncode", "(" S ")" S},
    {LIB "social/request/SocialRequest", "hasActivity", "(I)Z"},
    {LIB "social/request/SocialRequest", "share", "(" S S S S "I)V"},
    {LIB "video/EveryplayManager", "setup", "(" S S S ")V"},
    {LIB "video/EveryplayManager", "isSupported", "()Z"},
    {LIB "video/EveryplayManager", "isReadyForRecording", "()Z"},
    {LIB "video/EveryplayManager", "canRecording", "()Z"},
    {LIB "video/EveryplayManager", "isRecording", "()Z"},
    {LIB "video/EveryplayManager", "isPaused", "()Z"},
    {LIB "video/EveryplayManager", "startRecording", "()V"},
    {LIB "video/EveryplayManager", "pauseRecording", "()V"},
    {LIB "video/EveryplayManager", "resumeRecording", "()V"},
    {LIB "video/EveryplayManager", "stopRecording", "()V"},
    {LIB "video/EveryplayManager", "showRecordedVideo", "()V"},
    {LIB "video/EveryplayManager", "setMaxRecordingMinutes", "(I)V"},
    {LIB "video/EveryplayManager", "setMetadata", "(" S ")V"},
    {LIB "video/EveryplayManager", "setThumbnailSize", "(II)V"},
    {LIB "video/EveryplayManager", "takeThumbnail", "(I)V"},
    {LIB "video/EveryplayManager", "showPlatform", "()V"},
    {LIB "video/EveryplayManager", "showPlatformWithPath", "(" S ")V"},
    {LIB "image/picker/ImagePickerManager", "pickAndSaveImage", "(" S "I)V"},
    {LIB "util/LocalNotificationUtils", "setLocalNotification", "(" S "I)V"},
    {LIB "util/LocalNotificationUtils", "clearAllLocalNotifications", "()V"},
    {LIB "aws/AWSCoreManager", "configure", "(" S ")V"},
    {LIB "aws/S3Manager", "putObject", "(" S S S S S S ")V"},
    {LIB "aws/SNSManager", "createEndpoint", "(" S S S S ")V"},
    {LIB "aws/SNSManager", "setEndpointAttributes", "(" S S S ")V"},
    {LIB "aws/SNSManager", "subscribe", "(" S S S ")V"},
    {LIB "aws/SNSManager", "unsubscribe", "(" S S ")V"},
    {LIB "aws/SNSManager", "publish", "(" S S S S ")V"},
    {LIB "aws/AWSAnalyticsManager", "setUp", "(" S S ")V"},
    {LIB "aws/AWSAnalyticsManager", "recordEvent", "(" S S S S S ")V"},
    {LIB "util/AnalyticsUtils", "initializeSDK", "(" S ")V"},
    {LIB "util/AnalyticsUtils", "sendScreen", "(" S ")V"},
    {LIB "util/AnalyticsUtils", "sendEvent", "(" S S S "I)V"},
    {LIB "util/DeviceUtils", "getLanguageCode", "()" S},
    {LIB "util/DeviceUtils", "getCountryCode", "()" S},
    {LIB "util/DeviceUtils", "getUtcOffsetInMilliseconds", "()I"},
    {LIB "util/DeviceUtils", "getModel", "()" S},
    {LIB "util/DeviceUtils", "getManufacturer", "()" S},
    {LIB "util/DeviceUtils", "getOSVersion", "()" S},
    {LIB "util/DeviceUtils", "getUUID", "()" S},
    {LIB "util/DeviceUtils", "getDeviceToken", "()" S},
    {LIB "util/DeviceUtils", "openUrl", "(" S ")V"},
    {LIB "util/DeviceUtils", "openMailer", "(" S S S ")V"},
    {LIB "util/DeviceUtils", "exitApplication", "()V"},
    {LIB "util/ApplicationUtils", "getCurrentExternalVersion", "()" S},
    {LIB "util/ApplicationUtils", "getCurrentInternalVersion", "()" S},
    {LIB "util/ApplicationUtils", "getApplicationStoreUrl", "()" S},
    {LIB "util/ApplicationUtils", "isInstalled", "(I)Z"},
    {LIB "sound/CricketSoundManager", "setup", "()V"},
    {LIB "sound/CricketSoundManager", "destroy", "()V"},
    {LIB "sound/CricketSoundManager", "loadBank", "(" S ")V"},
    {LIB "sound/CricketSoundManager", "preloadBGM", "(" S ")V"},
    {LIB "sound/CricketSoundManager", "unloardBGM", "(" S ")V"},
    {LIB "sound/CricketSoundManager", "playBGM", "(" S "F)V"},
    {LIB "sound/CricketSoundManager", "pauseBGM", "()V"},
    {LIB "sound/CricketSoundManager", "resumeBGM", "()V"},
    {LIB "sound/CricketSoundManager", "stopBGM", "()V"},
    {LIB "sound/CricketSoundManager", "changePlayingBGMVolume", "(F)V"},
    {LIB "sound/CricketSoundManager", "playSE", "(" S "FZ)I"},
    {LIB "sound/CricketSoundManager", "pauseSE", "(I)V"},
    {LIB "sound/CricketSoundManager", "resumeSE", "(I)V"},
    {LIB "sound/CricketSoundManager", "stopSE", "(I)V"},
};

#undef S
#undef LIB

// Uses expectations that don't stop the test, so one run reports all the rows that fail. The last
// check works the other way round and fails if somebody adds the correctly spelt unload beside the
// misspelt one.
TEST(StandInCatalogueTest, EveryJavaMethodTheGameCallsIsDefinedWithItsExactSignature)
{
    AudioEngine audio;
    JavaStandIns standIns(&audio);
    for (const JavaMethod& call : GAME_CALLS) {
        // The failed expression would show only the field names, so the message adds the row
        // itself, such as "jp/co/zofarin/libzfcore/ad/AdManager.showVideo()V".
        EXPECT_TRUE(standIns.registry().hasMethod(call.classPath, call.method, call.signature))
            << call.classPath << "." << call.method << call.signature;
    }
    // The misspelt music unload is the only spelling there is.
    EXPECT_FALSE(standIns.registry().hasMethod("jp/co/zofarin/libzfcore/sound/CricketSoundManager", "unloadBGM",
                                               "(Ljava/lang/String;)V"));
}

} // namespace
