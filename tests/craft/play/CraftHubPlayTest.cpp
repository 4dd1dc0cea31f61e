// User-made stages played to their result and left: from one builder's stages in the hub
// (the detail popup's PLAY expands the card into the play; back blurs off onto the played
// card in the builder's mode), the result's cards and buttons, and from a stage link.
#include "tests/craft/editor/EditorFixture.h"
#include "tests/support/GameSheets.h"

#include "app/transition/TransitionCardBlurOff.h"
#include "app/transition/TransitionCardExpand.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "craft/play/CraftGameResultScene.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftStageDetailPopup.h"
#include "craft/play/CraftUtil.h"
#include "game/area/LevelManager.h"
#include "game/scene/result/ResultCard.h"
#include "game/scene/result/ResultMenuLayer.h"
#include "game/system/Level.h"
#include "platform/bridge/VideoRecordingStandIn.h"
#include "platform/transition/TransitionScene.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageSelectLayer.h"
#include "select/table/StageTable.h"
#include "service/video/EveryplayManager.h"
#include "ui/LevelCard.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The two adjacent literals join into one JSON array, so the comma that ends the first piece
// separates its entry from the next one. Without it the structure would no longer parse.
const char* const STAGE_JSON = R"([{"type":0,"position":[568,100],"size":[1000,20],"rotation":0},)"
                               R"({"type":12,"position":[520,300]},{"type":13,"position":[520,130]}])";
// The same id marks the stages' user, the served list and the catalogue's request, so the
// builder's folder fills with exactly these stages.
const char* const BUILDER = "b1";

// Each test starts with two stages of one builder in the catalogue. The helpers hand over to each
// other: playSecondCard goes from hub to running play, finishUntilResult from there to the result,
// and the tests then look at the result and leave it.
class CraftHubPlayTest : public editor_test::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The result's logo comes with those the start-up loads.
        sheets.holdStartUpSheets();
        // Both stages carry the same structure and builder, so the tests tell them apart by index
        // alone.
        StageCraftManager::StageList stages(2);
        for (std::size_t i = 0; i < stages.size(); ++i) {
            stages[i].structure = STAGE_JSON;
            stages[i].user.userId = BUILDER;
        }
        // The store has to hold the stages before the catalogue asks for them; settle then lets
        // the answer arrive.
        select_test::serveStages(store, PLAYER_ID, Folder::NEW, stages, BUILDER);
        catalogue->getRemoteUserStages(BUILDER, nullptr, 0);
        settle();
        // A fatal failure here makes gtest skip the test body, so no test runs against an empty or
        // half-filled folder.
        ASSERT_EQ(catalogue->getStageNum(Folder::ONE_BUILDER), 2);
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the sheets go before the base fixture they were loaded
        // under.
        sheets.release();
        EditorFixture::TearDown();
    }

    // Opens the hub directly in the builder's mode, with the second stage's index in its data. The
    // two frames let the new scene take over before its layers are used.
    LevelSelectScene* openBuilderStages()
    {
        LevelSelectScene* hub = LevelSelectScene::create(
            LevelSelectSceneData::create(Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES, stage::Index(0, 1)));
        director->replaceScene(hub);
        runFrames(2);
        return hub;
    }

    // The second card through its detail popup's PLAY, until the play runs.
    CraftGameScene* playSecondCard()
    {
        // The checks below use ADD_FAILURE and a null return because gtest's ASSERT macros need a
        // function that returns void. Callers therefore test the result for null.
        LevelSelectScene* hub = openBuilderStages();
        LevelCard* card = hub->getStageSelectLayer()->getStageTable()->getStageCard(stage::Index(0, 1));
        if (card == nullptr) {
            ADD_FAILURE() << "no card";
            return nullptr;
        }
        press(card);
        auto* detail = topPopup<CraftStageDetailPopup>();
        if (detail == nullptr) {
            ADD_FAILURE() << "no detail popup";
            return nullptr;
        }
        press(detail->getPlayButton());
        // One frame starts the scene change, so the transition itself is the running scene and can
        // be examined. The 0.45 s then outlast its 0.4 s, after which the play is the running
        // scene.
        runFrames(1);
        expectTransition<TransitionCardExpand>(0.4f);
        runFor(0.45f);
        return running<CraftGameScene>();
    }

    // Works only while the transition is the running scene, hence the single frame the callers run
    // first. The ASSERT leaves just this helper, so a wrong type is recorded as a failure while
    // the calling test goes on.
    template <typename T>
    void expectTransition(float seconds) const
    {
        auto* change = dynamic_cast<T*>(director->getRunningScene());
        ASSERT_NE(change, nullptr);
        EXPECT_FLOAT_EQ(change->getDuration(), seconds);
    }

    // Ends the play by reporting straight to the level's listener, so nothing has to be drawn or
    // solved. If the result never comes, the failure is recorded and the returned pointer is null.
    CraftGameResultScene* finishUntilResult(CraftGameScene* play, bool cleared)
    {
        play->getLevel()->getEventListener()->onLevelFinished(cleared);
        EXPECT_TRUE(runFramesUntil([this] { return running<CraftGameResultScene>() != nullptr; }));
        // The cards and buttons come in one after the other.
        runFor(3.0f);
        return running<CraftGameResultScene>();
    }

    // Keeps the menu's order, so comparing with a vector checks the sequence of the cards as well
    // as which ones are there.
    static std::vector<int> cardTypes(const ResultMenuLayer* menu)
    {
        std::vector<int> types;
        for (const ResultCard* card : menu->getCards()) {
            types.push_back(card->getType());
        }
        return types;
    }

    // Reads the tags from the row's children in their order, so a swapped pair of buttons fails
    // the comparison too.
    static std::vector<int> buttonTags(const ResultMenuLayer* menu)
    {
        std::vector<int> tags;
        for (const platform::Node* button : menu->getButtonRow()->getChildren()) {
            tags.push_back(button->getTag());
        }
        return tags;
    }

    // Holds the start-up sheets from SetUp until TearDown releases them.
    GameSheets sheets;
};

TEST_F(CraftHubPlayTest, PlayExpandsTheCardAndBackFromTheResultBlursOffOntoItInTheBuildersMode)
{
    javaSide->network().setStatus(1);
    // The ready video brings the COIN card; the failure test below switches it off and gets three
    // cards instead of four.
    javaSide->ads().setVideoReady(true);
    javaSide->ads().setVideoAnswer(platform::ScriptedAnswer<int>::atOnce(1));
    // A recorder that can replay the play.
    UserDefaultUtil::setBoolForKey(user_default::Key::RECORDING_ENABLED, true);
    // The script is read, changed in one field and handed back, so its other values stay as they
    // were.
    platform::VideoRecordingStandIn::Script recorder = javaSide->video().getScript();
    recorder.supported = true;
    javaSide->video().setScript(recorder);
    EveryplayManager::getInstance()->setAutoRecordingEnabled(true);
    CraftGameScene* play = playSecondCard();
    ASSERT_NE(play, nullptr);
    // Folder and source record where the play was started. A play from a stage link, in the last
    // test, leaves through another transition into another hub mode.
    EXPECT_EQ(play->getData()->getFolderType(), Folder::ONE_BUILDER);
    EXPECT_EQ(play->getData()->getSourceType(), craft::source::STAGE_SELECT);

    CraftGameResultScene* result = finishUntilResult(play, true);
    ASSERT_NE(result, nullptr);
    ResultMenuLayer* menu = result->getResultMenu();
    EXPECT_EQ(cardTypes(menu),
              (std::vector<int> {ResultCard::BUILDER, ResultCard::LIKE, ResultCard::FAVORITE, ResultCard::COIN}));
    EXPECT_EQ(buttonTags(menu), (std::vector<int> {ResultMenuLayer::SHARE_IMAGE})) << "a clear offers no next";
    // Calls the menu's handler directly with the COIN tag in place of a tap on the card.
    result->onResultMenuLayerButtonTouched(menu, true, ResultMenuLayer::COIN);
    // The video's answer comes from the ad bridge some frames later.
    javaSide->waitForJavaThread();
    runFramesUntil([menu] { return menu->getCards().size() == 4u; });
    EXPECT_EQ(cardTypes(menu),
              (std::vector<int> {ResultCard::BUILDER, ResultCard::LIKE, ResultCard::FAVORITE, ResultCard::REPLAY}))
        << "the replay takes the coin's slot";

    result->onBackButtonTouched();
    runFrames(1);
    // The blur-off lasts 1.0 s. One frame and 0.95 s later it must still be running, which catches
    // a transition that ends early; only then does the test wait for the hub.
    expectTransition<TransitionCardBlurOff>(1.0f);
    runFor(0.95f);
    ASSERT_NE(dynamic_cast<TransitionCardBlurOff*>(director->getRunningScene()), nullptr);
    EXPECT_TRUE(runFramesUntil([this] { return running<LevelSelectScene>() != nullptr; }));
    auto* hub = running<LevelSelectScene>();
    ASSERT_NE(hub, nullptr) << typeid(*director->getRunningScene()).name();
    EXPECT_EQ(hub->getStageSelectLayer()->getFolderType(), Folder::ONE_BUILDER);
    EXPECT_EQ(hub->getStageSelectLayer()->getMode(), LevelSelect::BUILDER_STAGES);
    // Index (0, 1) is the card that playSecondCard pressed, so the hub has come back to the stage
    // just played and not to the first one.
    LevelCard* played = hub->getPlayedStageCard();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getStageData()->getIndex(), stage::Index(0, 1));
}

TEST_F(CraftHubPlayTest, AFailureOffersShareAndRetryAndNoCoinWithoutAVideo)
{
    // With no video ready the COIN card drops out and the other three keep their order.
    javaSide->ads().setVideoReady(false);
    CraftGameScene* play = playSecondCard();
    ASSERT_NE(play, nullptr);
    CraftGameResultScene* result = finishUntilResult(play, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(cardTypes(result->getResultMenu()),
              (std::vector<int> {ResultCard::BUILDER, ResultCard::LIKE, ResultCard::FAVORITE}));
    // A loss adds RETRY after SHARE_IMAGE, where a clear shows SHARE_IMAGE alone.
    EXPECT_EQ(buttonTags(result->getResultMenu()),
              (std::vector<int> {ResultMenuLayer::SHARE_IMAGE, ResultMenuLayer::RETRY}));
}

TEST_F(CraftHubPlayTest, ALinkedStagesResultLeadsBackToTheStoryAreas)
{
    LevelManager* levels = LevelManager::getInstance();
    // Clears story stages 1 to 12, making each one's area playable first, so the player has story
    // progress when the result leads back to the areas.
    for (int number = 1; number <= 12; ++number) {
        const stage::Information story = LevelManager::convertToStageInformationFromNumber(number);
        levels->setPlayable(story.area);
        levels->setLevelCleared(story);
    }
    stage::remote::Information linked;
    linked.structure = STAGE_JSON;
    linked.user.userId = BUILDER;
    // Link ids are numbers.
    linked.stageId = "777";
    // The link uses the id the store returns, so the test does not depend on the store keeping the
    // one set above.
    const std::string id = store.addStage({linked, 0});
    // Stays -1 until the callback runs. The lambda holds it by reference, so the answer has to
    // arrive while this test is still running.
    int outcome = -1;
    CraftUtil::tryToPlayCraftStageWithStageId(id,
                                              [&outcome](craft::deep_link::result::Type heard) { outcome = heard; });
    // settle lets the stage's request be answered; the 0.8 s then cover the change into the play.
    settle();
    runFor(0.8f);
    EXPECT_EQ(outcome, craft::deep_link::result::SUCCESS);
    auto* play = running<CraftGameScene>();
    ASSERT_NE(play, nullptr) << typeid(*director->getRunningScene()).name();
    ASSERT_EQ(play->getData()->getSourceType(), craft::source::STAGE_LINK);
    CraftGameResultScene* result = finishUntilResult(play, true);
    ASSERT_NE(result, nullptr);
    result->onBackButtonTouched();
    runFrames(1);
    expectTransition<TransitionCardTurnOver>(0.6f);
    EXPECT_TRUE(runFramesUntil([this] { return running<LevelSelectScene>() != nullptr; }));
    auto* hub = running<LevelSelectScene>();
    ASSERT_NE(hub, nullptr);
    // The stage belongs to a builder, yet a linked play returns to the BASIC folder's area view
    // and not to that builder's list.
    EXPECT_EQ(hub->getStageSelectLayer()->getFolderType(), Folder::BASIC);
    EXPECT_EQ(hub->getStageSelectLayer()->getMode(), LevelSelect::AREA_SELECT);
}

} // namespace
