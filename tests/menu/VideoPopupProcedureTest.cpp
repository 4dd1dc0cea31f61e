#include "menu/VideoPopupProcedure.h"

#include "app/standin/EveryplayManager.h"
#include "tests/menu/MenuFixture.h"
#include "ui/RoundButton.h"

#include <gtest/gtest.h>

namespace {

class VideoPopupProcedureTest : public menu_test::MenuFixture {
protected:
    void TearDown() override
    {
        EveryplayManager::getInstance()->setManualRecordingEnabled(false);
        MenuFixture::TearDown();
    }

    VideoPopup* openVideo()
    {
        VideoPopupProcedure::process(VideoPopupProcedure::HOME_MENU, nullptr);
        runFor(0.5f);
        return topPopup<VideoPopup>();
    }
};

TEST_F(VideoPopupProcedureTest, AStartThePlatformRefusesReturnsThePopupToIdle)
{
    VideoPopup* popup = openVideo();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isShowingRecording());
    press(popup->getRecordButton());
    runFrames(2);
    EXPECT_FALSE(popup->isShowingRecording());
    EXPECT_FALSE(EveryplayManager::getInstance()->isManualRecordingEnabled());
    EXPECT_TRUE(popup->getSiteButton()->isEnabled());
    EXPECT_EQ(topPopup<VideoPopup>(), popup) << "it stays open";
}

TEST_F(VideoPopupProcedureTest, ReopenedWhileRecordingItShowsStopAndTheSiteButtonIsOff)
{
    EveryplayManager::getInstance()->setManualRecordingEnabled(true);
    VideoPopup* popup = openVideo();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowingRecording());
    EXPECT_FALSE(popup->getSiteButton()->isEnabled());
    popup->refreshVideoButton(false);
    press(popup->getSiteButton());
    EXPECT_EQ(callsTo("showPlatform", VIDEO).size(), 1u);
}

} // namespace
