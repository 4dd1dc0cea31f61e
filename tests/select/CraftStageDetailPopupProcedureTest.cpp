#include "select/standin/CraftStageDetailPopupProcedure.h"

#include "select/standin/CraftUserInformationPopup.h"
#include "craft/service/StageCraftManager.h"
#include "tests/select/HubFixture.h"
#include "tests/support/StageServiceFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CraftStageDetailPopupProcedureTest : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        WithStageService::SetUp();
        stage.stageId = "s1";
        stage.user.userId = "builder";
        CraftStageDetailPopupProcedure::process(
            CraftStageDetailPopupProcedure::STAGE_SELECT, CraftStageDetailPopup::BEFORE_PLAY, stage,
            [this](CraftStageDetailPopup*, const stage::remote::Information& record,
                   CraftStageDetailPopup::Choice choice, toggle::state state) {
                heard.push_back(choice);
                heardIds.push_back(record.stageId);
                lastState = state;
            });
        popup = topPopup<CraftStageDetailPopup>();
        ASSERT_NE(popup, nullptr);
    }

    stage::remote::Information stage;
    CraftStageDetailPopup* popup = nullptr;
    std::vector<CraftStageDetailPopup::Choice> heard;
    std::vector<std::string> heardIds;
    toggle::state lastState = toggle::FIRST;
};

TEST_F(CraftStageDetailPopupProcedureTest, EveryChoiceReachesTheCallerAndOnlyClosingClosesThePopup)
{
    popup->choose(CraftStageDetailPopup::FAVORITE, toggle::SECOND);
    popup->choose(CraftStageDetailPopup::PLAY);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 1u);
    EXPECT_EQ(lastState, toggle::FIRST);
    popup->onTouchButton(nullptr);
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    EXPECT_EQ(heard, (std::vector<CraftStageDetailPopup::Choice>{CraftStageDetailPopup::FAVORITE,
                                                                 CraftStageDetailPopup::PLAY,
                                                                 CraftStageDetailPopup::CLOSE}));
    EXPECT_EQ(heardIds, std::vector<std::string>(3, "s1"));
}

TEST_F(CraftStageDetailPopupProcedureTest, TheBuilderChoiceOpensTheBuildersBoardOnceTheirStagesAnswered)
{
    popup->choose(CraftStageDetailPopup::BUILDER);
    EXPECT_EQ(topPopup<CraftUserInformationPopup>(), nullptr) << "the builder's stages are asked for first";
    settle();
    auto* board = topPopup<CraftUserInformationPopup>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getBuilder().userId, "builder");
    board->onTouchButton(nullptr);
    EXPECT_EQ(topPopup<CraftStageDetailPopup>(), popup) << "closing the board leaves the stage's popup";
    EXPECT_EQ(heard, std::vector<CraftStageDetailPopup::Choice>{CraftStageDetailPopup::BUILDER});
}

} // namespace
