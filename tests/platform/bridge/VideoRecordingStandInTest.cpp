#include "tests/platform/bridge/StandInFixture.h"

#include "platform/bridge/JavaBridge.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr const char* VIDEO = "jp/co/zofarin/libzfcore/video/EveryplayManager";

class VideoRecordingStandInTest : public StandInFixture {
protected:
    VideoRecordingStandInTest()
    {
        // These natives carry one int, which is logged after the name, as in
        // "nativeCallbackRecordingDidStop 1". Capturing the name by value is enough, as it points
        // to a literal that outlives the loop.
        for (const char* name : {"nativeCallbackRecordingDidStart", "nativeCallbackReadyThumbnailTextureId",
                                 "nativeCallbackReadyThumbnailPortraitMode", "nativeCallbackRecordingDidStop",
                                 "nativeCallbackUploadDidComplete"}) {
            bindNative("video/EveryplayManager", name, NativeMethodSignature::INT,
                       std::function<void(std::int32_t)>([this, name](std::int32_t value) {
                           events.push_back(std::string(name) + " " + std::to_string(value));
                       }));
        }
        for (const char* name : {"nativeCallbackStartThumbnailUpdate", "nativeCallbackStopThumbnailUpdate"}) {
            bindNative("video/EveryplayManager", name, NativeMethodSignature::VOID_NO_ARGS,
                       std::function<void()>([this, name] { events.push_back(name); }));
        }
    }

    // Filled by closures that run in drain on the test thread, so it needs no lock.
    std::vector<std::string> events;
};

TEST_F(VideoRecordingStandInTest, RecordingAnswersAndThumbnailNotices)
{
    // Recording counts as unsupported until a script says otherwise.
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(VIDEO, "isSupported", "()Z"));
    VideoRecordingStandIn::Script script;
    script.supported = true;
    script.portrait = 1;
    script.uploadAnswer = ScriptedAnswer<int>::atOnce(0);
    standIns.video().setScript(script);
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(VIDEO, "isSupported", "()Z"));
    int replays = 0;
    standIns.hooks().showReplay = [&] { ++replays; };

    JavaBridge::callStaticVoidMethod(VIDEO, "startRecording", "()V");
    // Recording begins with the answer and not with the call, so the answer has to fire before the
    // state is checked.
    settle();
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(VIDEO, "isRecording", "()Z"));
    JavaBridge::callStaticVoidMethod(VIDEO, "pauseRecording", "()V");
    EXPECT_TRUE(JavaBridge::callStaticBoolMethod(VIDEO, "isPaused", "()Z"));
    JavaBridge::callStaticVoidMethod(VIDEO, "setMetadata", "(Ljava/lang/String;)V",
                                     R"({"festival_id":"3","stage":"7"})");
    JavaBridge::callStaticVoidMethod(VIDEO, "stopRecording", "()V");
    JavaBridge::callStaticVoidMethod(VIDEO, "showRecordedVideo", "()V");
    settle();

    EXPECT_THAT(events,
                ElementsAre("nativeCallbackRecordingDidStart 1", "nativeCallbackStartThumbnailUpdate",
                            "nativeCallbackReadyThumbnailPortraitMode 1", "nativeCallbackStopThumbnailUpdate",
                            "nativeCallbackRecordingDidStop 1", "nativeCallbackUploadDidComplete 0"));
    // The recording is played back whatever the scripted answer.
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(VIDEO, "isRecording", "()Z"));
    EXPECT_THAT(standIns.video().getMetadata(), ElementsAre(R"({"festival_id":"3","stage":"7"})"));
    // Counts natives that ran on the test thread itself; zero means they came from another thread.
    EXPECT_EQ(nativesOnEngineThread, 0);
}

TEST_F(VideoRecordingStandInTest, ThumbnailIsFilledOnTheEngineThreadBeforeItIsReported)
{
    std::vector<std::string> fills;
    standIns.hooks().fillThumbnailTexture = [&](int texture, int width, int height) {
        EXPECT_EQ(std::this_thread::get_id(), testThread);
        fills.push_back(std::to_string(texture) + " " + std::to_string(width) + "x" + std::to_string(height));
    };
    JavaBridge::callStaticVoidMethod(VIDEO, "setThumbnailSize", "(II)V", 128, 72);
    JavaBridge::callStaticVoidMethod(VIDEO, "takeThumbnail", "(I)V", 17);
    // Waits without draining, so the fill is still in the engine queue and nothing can have been
    // reported.
    standIns.waitForJavaThread();
    EXPECT_TRUE(fills.empty());
    EXPECT_TRUE(events.empty());

    // The engine tick fills the texture; the report then comes from the Java thread.
    engine.drain();
    EXPECT_THAT(fills, ElementsAre("17 128x72"));
    EXPECT_TRUE(events.empty());
    // The report is sent only after the fill, so it takes a second wait and drain to arrive.
    settle();
    EXPECT_THAT(events, ElementsAre("nativeCallbackReadyThumbnailTextureId 17"));
}

TEST_F(VideoRecordingStandInTest, UnansweredStartLeavesTheRecorderIdle)
{
    VideoRecordingStandIn::Script script;
    script.startAnswer = ScriptedAnswer<int>::never();
    standIns.video().setScript(script);
    JavaBridge::callStaticVoidMethod(VIDEO, "startRecording", "()V");
    // Moves a minute ahead, to show that the answer is absent and not merely late.
    standIns.advanceTime(60.0f);
    settle();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(JavaBridge::callStaticBoolMethod(VIDEO, "isRecording", "()Z"));
}

} // namespace
