#include "menu/VideoPopupProcedure.h"

#include "service/video/EveryplayManager.h"
#include "tests/menu/MenuFixture.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* CLOUD_ANALYTICS = "jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager";

class VideoPopupProcedureTest : public menu_test::MenuFixture {
protected:
    // The flag outlives the popup and the test, and a later popup would open in its recording
    // state if it stayed set.
    void TearDown() override
    {
        EveryplayManager::getInstance()->setManualRecordingEnabled(false);
        MenuFixture::TearDown();
    }

    // Gives null when the video popup is not on top after half a second, so callers check the
    // result first.
    VideoPopup* openVideo()
    {
        VideoPopupProcedure::process(VideoPopupProcedure::HOME_MENU, nullptr);
        runFor(0.5f);
        return topPopup<VideoPopup>();
    }

    // Lets the platform's answers arrive until the condition holds.
    bool answerUntil(const std::function<bool()>& done)
    {
        // The limit is real time, independent of the game's clock, so a missing answer ends the
        // wait after 30 seconds instead of hanging. The condition is evaluated once more on
        // return, which counts a change made by the last frame.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            javaSide->waitForJavaThread();
            runFrames(1);
        }
        return done();
    }
};

TEST_F(VideoPopupProcedureTest, StopPressedTwiceUploadsOnceReportsTheShareAndFreesThePopupOnClose)
{
    // Starts from the current script, so the answers not set here keep their values.
    platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
    script.supported = true;
    // Both presses come before the platform answers.
    script.stopAnswer = platform::ScriptedAnswer<int> {1, 1.0f, 1};
    javaSide->video().setScript(script);
    VideoPopup* popup = openVideo();
    ASSERT_NE(popup, nullptr);
    // Keeps the pointer valid after the popup closes, so that its reference count can be read at
    // the end.
    popup->retain();
    press(popup->getRecordButton());
    // Scripted answers that carry a delay wait for this clock, not for real time; the start has to
    // be confirmed before a press can mean stop.
    javaSide->advanceTime(1.0f);
    ASSERT_TRUE(answerUntil([] { return EveryplayManager::getInstance()->isManualRecording(); }));

    // The second press arrives while the first stop is still unanswered and must not begin another
    // upload or a new recording.
    press(popup->getRecordButton());
    press(popup->getRecordButton());
    javaSide->advanceTime(1.0f);
    ASSERT_TRUE(answerUntil([popup] { return !popup->isShowingRecording(); }));
    // The result is not checked here because the next line compares the whole list, which fails on
    // a missing event as well as on a second one.
    answerUntil([this] { return !callsTo("recordEvent", CLOUD_ANALYTICS).empty(); });
    EXPECT_EQ(callsTo("recordEvent", CLOUD_ANALYTICS), std::vector<std::string> {"Share Video"});

    popups()->closeAll();
    // Closing takes some frames. The count is read one frame after the popup has left its parent,
    // so that references let go during that frame are gone.
    answerUntil([popup] { return popup->getParent() == nullptr; });
    runFrames(1);
    EXPECT_EQ(popup->getReferenceCount(), 1u) << "only the test holds the closed popup";
    popup->release();
}

TEST_F(VideoPopupProcedureTest, AStartThePlatformRefusesReturnsThePopupToIdle)
{
    platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
    script.supported = true;
    // The platform counts as supported but answers the start with 0 at once, so the refusal comes
    // from the start itself.
    script.startAnswer = platform::ScriptedAnswer<int>::atOnce(0);
    javaSide->video().setScript(script);
    VideoPopup* popup = openVideo();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isShowingRecording());
    press(popup->getRecordButton());
    // The stop and the refused start each answer from the Java thread.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (popup->isShowingRecording() && std::chrono::steady_clock::now() < limit) {
        javaSide->waitForJavaThread();
        runFrames(1);
    }
    EXPECT_FALSE(popup->isShowingRecording());
    EXPECT_FALSE(EveryplayManager::getInstance()->isManualRecordingEnabled());
    EXPECT_TRUE(popup->getSiteButton()->isEnabled());
    EXPECT_EQ(topPopup<VideoPopup>(), popup) << "it stays open";
}

TEST_F(VideoPopupProcedureTest, ReopenedWhileRecordingItShowsStopAndTheSiteButtonIsOff)
{
    // Only the manager's flag is set, without a press, so the popup must take its first state from
    // the manager.
    EveryplayManager::getInstance()->setManualRecordingEnabled(true);
    VideoPopup* popup = openVideo();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowingRecording());
    EXPECT_FALSE(popup->getSiteButton()->isEnabled());
    // Leaving the recording state turns the site button back on, and the press then reaches the
    // platform exactly once.
    popup->refreshVideoButton(false);
    press(popup->getSiteButton());
    EXPECT_EQ(callsTo("showPlatform", VIDEO).size(), 1u);
}

} // namespace
