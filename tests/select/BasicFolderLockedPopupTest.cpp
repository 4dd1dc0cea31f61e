#include "select/standin/BasicFolderLockedPopup.h"

#include "select/standin/LimitCreateStagePopup.h"
#include "tests/select/HubFixture.h"

#include <gtest/gtest.h>

namespace {

using BasicFolderLockedPopupTest = select_test::HubFixture;

TEST_F(BasicFolderLockedPopupTest, ItsCloseButtonAndTheBackKeyLeaveTheClosingToTheOpener)
{
    int closes = 0;
    auto* locked = BasicFolderLockedPopup::create(12, [&](BasicFolderLockedPopup*) { ++closes; });
    ASSERT_NE(locked, nullptr);
    popups()->open(locked, nullptr);
    locked->onTouchButton(nullptr);
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 1u);
    EXPECT_NE(BasicFolderLockedPopup::conditionText(12).find("12"), std::string::npos);
}

TEST_F(BasicFolderLockedPopupTest, TheLimitPopupClosesItselfBeforeItReports)
{
    std::size_t openWhenReported = 99;
    LimitCreateStagePopup::ActionType reported = LimitCreateStagePopup::MAIN;
    auto* limit = LimitCreateStagePopup::create(LevelSelect::STAGE_SELECT, [&](LimitCreateStagePopup::ActionType action) {
        openWhenReported = popups()->getOpenedPopupCount();
        reported = action;
    });
    ASSERT_NE(limit, nullptr);
    popups()->open(limit, nullptr);
    limit->act(LimitCreateStagePopup::DELETE);
    EXPECT_EQ(openWhenReported, 0u);
    EXPECT_EQ(reported, LimitCreateStagePopup::DELETE);
}

} // namespace
