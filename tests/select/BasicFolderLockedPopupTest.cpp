/*
 * Checks who closes two popups. The locked folder popup only reports its bottom button and stays
 * open, leaving the closing to whoever opened it, while the back key closes it without a report.
 * The stage limit popup closes first and reports afterwards. The callbacks write into locals of
 * each test, and the popup manager's open count shows the order.
 */
#include "craft/play/BasicFolderLockedPopup.h"

#include "craft/play/LimitCreateStagePopup.h"
#include "platform/text/Label.h"
#include "tests/select/HubFixture.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

namespace {

using BasicFolderLockedPopupTest = select_test::HubFixture;

TEST_F(BasicFolderLockedPopupTest, ItsBottomButtonLeavesTheClosingToTheOpenerWhileTheBackKeyClosesSilently)
{
    int presses = 0;
    auto* locked = BasicFolderLockedPopup::create(12, [&](BasicFolderLockedPopup*) { ++presses; });
    ASSERT_NE(locked, nullptr);
    popups()->open(locked, nullptr);
    press(locked->getBottomButton());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 1u);
    EXPECT_NE(locked->getConditionLabel()->getString().find("12"), std::string::npos);
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
}

TEST_F(BasicFolderLockedPopupTest, TheLimitPopupClosesItselfBeforeItReports)
{
    // Both start values differ from the expected ones, so the checks for 0 and DELETE fail if the
    // callback does not run.
    std::size_t openWhenReported = 99;
    LimitCreateStagePopup::ActionType reported = LimitCreateStagePopup::CLOSE;
    auto* limit =
        LimitCreateStagePopup::create(LevelSelect::STAGE_SELECT, [&](LimitCreateStagePopup::ActionType action) {
            openWhenReported = popups()->getOpenedPopupCount();
            reported = action;
        });
    ASSERT_NE(limit, nullptr);
    popups()->open(limit, nullptr);
    press(limit->getDeleteButton());
    EXPECT_EQ(openWhenReported, 0u);
    EXPECT_EQ(reported, LimitCreateStagePopup::DELETE);
}

} // namespace
