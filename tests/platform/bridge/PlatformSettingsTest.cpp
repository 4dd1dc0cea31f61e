#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/PlatformSettings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr const char* LIBRARY = "jp/co/zofarin/libzfcore/";

// Serves only methods that take no argument and return a string, because the signature is fixed;
// others have to call JavaBridge directly. The joined class name is a temporary that lives until
// the end of the full expression, so its c_str() stays valid during the call.
std::string call(const char* className, const char* method)
{
    return JavaBridge::callStaticStringMethod((std::string(LIBRARY) + className).c_str(), method,
                                              "()Ljava/lang/String;");
}

bool ask(const char* className, const char* method)
{
    return JavaBridge::callStaticBoolMethod((std::string(LIBRARY) + className).c_str(), method, "()Z");
}

using PlatformSettingsTest = StandInFixture;

// A scripted answer can be written in three forms, all used here: a bare value, null, or an object
// with value, delay and count. The object may leave out count, as start_answer does.
TEST_F(PlatformSettingsTest, SettingsFileScriptsTheStandIns)
{
    const std::string path = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/platform.json";
    std::filesystem::create_directories(PLINKORA_TEST_OUTPUT_DIR);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before applyFile opens it.
    std::ofstream(path) << R"({
        "device": {"language": "ja", "country": "JP", "utc_offset_ms": 32400000, "model": "SC-04E",
                   "manufacturer": "samsung", "os_version": "4.4", "uuid": "u-1", "device_token": "tok"},
        "application": {"external_version": "3.2.1", "internal_version": "321",
                        "store_url": "https://store/app", "installed": [0]},
        "network": {"status": 0},
        "game_services": {"connected": true, "player_id": "g42", "player_name": "Ann",
                          "connect_answer": {"value": false, "delay": 1.5, "count": 2},
                          "disconnect_answer": null, "sync_answer": true,
                          "saved_data": {"user_data_key": "c2F2ZQ=="}},
        "ads": {"interstitial_ready": false, "interstitial_answer": 0, "video_ready": false, "video_answer": null},
        "social": {"installed": [1, 3]},
        "video": {"supported": true, "portrait": 1, "start_answer": {"value": 0, "delay": 2}},
        "image_picker": {"answer": 2},
        "object_storage": {"bucket_folder": "/tmp/buckets", "errors": ["", "denied"], "answer_delay": 0.5},
        "push_topics": {"create_endpoint": [{"error": "already exists", "id": ""}, null]}
    })";
    // Asserted rather than expected, since each check below reads values that this call has to put
    // in place.
    ASSERT_EQ(PlatformSettings::applyFile(path, standIns), "");

    EXPECT_EQ(call("util/DeviceUtils", "getLanguageCode"), "ja");
    EXPECT_EQ(call("util/DeviceUtils", "getManufacturer"), "samsung");
    EXPECT_EQ(JavaBridge::callStaticIntMethod((std::string(LIBRARY) + "util/DeviceUtils").c_str(),
                                              "getUtcOffsetInMilliseconds", "()I"),
              32400000);
    EXPECT_EQ(call("util/ApplicationUtils", "getApplicationStoreUrl"), "https://store/app");
    EXPECT_EQ(JavaBridge::callStaticIntMethod((std::string(LIBRARY) + "util/NetworkUtils").c_str(), "getCurrentStatus",
                                              "()I"),
              0);
    EXPECT_TRUE(ask("google/GooglePlayGameServicesUtils", "isConnected"));
    EXPECT_EQ(call("google/GooglePlayGameServicesUtils", "getName"), "Ann");
    // Saved data comes back as the same text the file holds; nothing decodes it on the way in.
    EXPECT_EQ(standIns.gameServices().getSavedData("user_data_key"), "c2F2ZQ==");
    EXPECT_FALSE(ask("ad/AdManager", "canShowInterstitial"));
    EXPECT_TRUE(ask("video/EveryplayManager", "isSupported"));
    EXPECT_EQ(standIns.video().getScript().startAnswer.delaySeconds, 2.0f);
    EXPECT_EQ(standIns.video().getScript().portrait, 1);

    // The scripted sign-in: false, twice, 1.5 s after the call.
    std::vector<bool> answers;
    // The lambda keeps a reference to the local vector, so both scripted answers must have arrived
    // before the test body ends.
    bindNative("google/GooglePlayGameServicesUtils", "nativeConnectCallback", NativeMethodSignature::BOOLEAN,
               std::function<void(bool)>([&](bool flag) { answers.push_back(flag); }));
    JavaBridge::callStaticVoidMethod((std::string(LIBRARY) + "google/GooglePlayGameServicesUtils").c_str(), "signIn",
                                     "()V");
    // One second falls short of the 1.5 s delay, so no answer may be there yet. The next half
    // second brings the total to exactly 1.5, and both answers of count 2 arrive in that one step.
    standIns.advanceTime(1.0f);
    settle();
    EXPECT_TRUE(answers.empty());
    standIns.advanceTime(0.5f);
    settle();
    EXPECT_THAT(answers, ElementsAre(false, false));
}

// Settings are applied as a whole or not at all. Several rows hold a valid "model": "X" ahead of
// the bad key, so applying sections while still checking them would leave that model behind.
TEST_F(PlatformSettingsTest, BadFilesAreRefusedWithTheKeyAndChangeNothing)
{
    // Messages are matched as substrings, so a row may give just the telling part. List elements
    // are named by index, as in social.installed[1], and a NUL inside a key is printed as an
    // escape. A repeated key is reported as a duplicate even when its second value also has the
    // wrong type, as with network.status.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not JSON"},
        {std::string(300000, '[') + std::string(300000, ']'), "one JSON object"},
        {"[1]", "one JSON object"},
        {R"({"device": {"model": "X"}, "devise": {}})", "unknown key devise"},
        {R"({"device": {"model": "X", "colour": "red"}})", "unknown key device.colour"},
        {R"({"device": {"model": 5}})", "device.model must be a string"},
        {R"({"network": {"status": "on"}})", "network.status must be a whole number"},
        {R"({"device": {"model": "X"}, "ads": {"video_answer": {"value": 1, "delay": -1}}})",
         "ads.video_answer.delay must be a number of seconds"},
        {R"({"game_services": {"sync_answer": {"value": true, "count": 0}}})", "game_services.sync_answer.count"},
        {R"({"social": {"installed": [1, "two"]}})", "social.installed[1] must be a whole number"},
        {R"({"push_topics": {"publish": [{"error": "", "ids": "x"}]}})", "unknown key push_topics.publish[0].ids"},
        {R"({"device": {"language\u0000x": "en"}})", "key device.language\\u0000x holds a NUL character"},
        {R"({"game_services": {"saved_data": {"a\u0000": ""}}})", "key game_services.saved_data.a\\u0000 holds a NUL"},
        {R"({"network": {"status": 1, "status": "on"}})", "duplicate key network.status"},
        {R"({"push_topics": {"publish": [{"id": "a", "id": 5}]}})", "duplicate key push_topics.publish[0].id"},
    };
    for (const auto& [json, message] : cases) {
        // The text is cut to 80 characters because one row is 600000 brackets long and would flood
        // a failure report.
        EXPECT_THAT(PlatformSettings::applyText(json, standIns), HasSubstr(message)) << json.substr(0, 80);
    }
    // Nesting far deeper than the call stack could follow.
    constexpr std::size_t DEPTH = 200000;
    const std::string deepLists = std::string(DEPTH, '[') + std::string(DEPTH, ']');
    // The outermost list already has the wrong type for device, so the answer is the same as for a
    // shallow one. Both deep inputs must also be parsed and freed without recursion per level.
    EXPECT_EQ(PlatformSettings::applyText(R"({"device": )" + deepLists + "}", standIns), "device must be an object");
    std::string deepObjects;
    for (std::size_t i = 0; i < DEPTH; ++i) {
        deepObjects += R"({"a": )";
    }
    deepObjects += "0" + std::string(DEPTH, '}');
    // The first "a" is unknown inside ads, so the path stops there and does not name the 200000
    // levels below.
    EXPECT_EQ(PlatformSettings::applyText(R"({"ads": )" + deepObjects + "}", standIns), "unknown key ads.a");
    // Here the fault sits at the very bottom. The duplicate id has to win over the wrong type of
    // ads itself, so duplicates are looked for before types are checked, and the expected path
    // carries one [0] for each list level.
    const std::string deepDuplicate =
        R"({"ads": )" + std::string(DEPTH, '[') + R"({"id": 1, "id": 2})" + std::string(DEPTH, ']') + "}";
    std::string duplicatePath = "ads";
    for (std::size_t i = 0; i < DEPTH; ++i) {
        duplicatePath += "[0]";
    }
    EXPECT_EQ(PlatformSettings::applyText(deepDuplicate, standIns), "duplicate key " + duplicatePath + ".id");
    // Still the model from before the first row, so none of the refused inputs got through.
    EXPECT_EQ(call("util/DeviceUtils", "getModel"), "Desktop");
    EXPECT_THAT(PlatformSettings::applyFile("/nonexistent/platform.json", standIns), HasSubstr("cannot be read"));
}

} // namespace
