/*
 * Tests the procedure that opens a stage's detail popup and passes its choices on to the caller.
 * The fixture starts it for one stage and records each choice, stage id and toggle state the
 * callback hears. Choices such as favourite and play leave the popup open, and closing removes it.
 * The builder choice also asks the stage service for the builder's stages and opens a board on top
 * once the answer is in.
 */
#include "craft/play/CraftStageDetailPopupProcedure.h"

#include "craft/play/CraftUserInformationPopup.h"
#include "craft/service/StageCraftManager.h"
#include "platform/text/Label.h"
#include "tests/select/HubFixture.h"
#include "tests/support/StageServiceFixture.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CraftStageDetailPopupProcedureTest : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since the procedure opens its popup at once and
        // the popup is fetched right below.
        WithStageService::SetUp();
        stage.stageId = "s1";
        stage.user.userId = "builder";
        stage.user.name = "Bo";
        CraftStageDetailPopupProcedure::process(CraftStageDetailPopupProcedure::STAGE_SELECT,
                                                CraftStageDetailPopup::BEGIN, stage,
                                                [this](CraftStageDetailPopup*, const stage::remote::Information& record,
                                                       CraftStageDetailPopup::Choice choice, toggle::state state) {
                                                    heard.push_back(choice);
                                                    heardIds.push_back(record.stageId);
                                                    lastState = state;
                                                });
        popup = topPopup<CraftStageDetailPopup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use popup
        // without a null check.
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
    popup->onReviewStateChanged(craft::review::FAVORITE, toggle::SECOND);
    EXPECT_EQ(lastState, toggle::SECOND);
    press(popup->getPlayButton());
    EXPECT_EQ(popups()->getOpenedPopupCount(), 1u);
    // A plain button has no toggle state, so the callback gets this marker instead, replacing the
    // SECOND left by the favourite.
    EXPECT_EQ(lastState, CraftStageDetailPopup::BUTTON_STATE);
    press(popup->getCloseButton());
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    EXPECT_EQ(heard,
              (std::vector<CraftStageDetailPopup::Choice> {CraftStageDetailPopup::FAVORITE, CraftStageDetailPopup::PLAY,
                                                           CraftStageDetailPopup::CLOSE}));
    // One id for each of the three choices: the callback gets the record of the stage the popup
    // was opened for.
    EXPECT_EQ(heardIds, std::vector<std::string>(3, "s1"));
}

TEST_F(CraftStageDetailPopupProcedureTest, TheBuilderChoiceOpensTheBuildersBoardOnceTheirStagesAnswered)
{
    press(popup->getBuilderButton());
    EXPECT_EQ(topPopup<CraftUserInformationPopup>(), nullptr) << "the builder's stages are asked for first";
    settle();
    auto* board = topPopup<CraftUserInformationPopup>();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->getTitleLabel()->getString().find("Bo"), std::string::npos);
    press(board->getCloseButton());
    EXPECT_EQ(topPopup<CraftStageDetailPopup>(), popup) << "closing the board leaves the stage's popup";
    // Closing the board adds no CLOSE here; the caller hears only the choices made on the stage's
    // own popup.
    EXPECT_EQ(heard, std::vector<CraftStageDetailPopup::Choice> {CraftStageDetailPopup::BUILDER});
}

} // namespace
