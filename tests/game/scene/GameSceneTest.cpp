// Story plays from start to finish through the engine's frames and touches: the fixed
// step, the clear with its record and clear image, the fall, the give-up, the menu's
// scene changes and the hand-over to the result scene.
#include "game/scene/GameScene.h"
#include "game/area/LevelManager.h"
#include "game/area/hint/TutorialLayer.h"
#include "game/area/stages/Area1.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultScene.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/scene/result/ResultEventData.h"
#include "tests/game/area/ReplacedStageBuild.h"
#include "tests/support/PlayFixture.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/line/UserLine.h"
#include "game/system/line/UserLineView.h"
#include "menu/settings/ShowTutorialPopup.h"
#include "pen/PenFactory.h"
#include "pen/shop/ActiveFeather.h"
#include "pen/trial/PenTrialData.h"
#include "pen/trial/PenTrialPopup.h"
#include "pen/trial/PenTrialSelector.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventKeyboard.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "ui/effect/RippleEffect.h"
#include "ui/menu/Button.h"
#include "ui/menu/RetryButton.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

using platform::TouchPhase;
using platform::Vec2;

namespace {

// Runs whole plays on a simple replaced stage. The tests open a play, act through touches and
// keys, run frames, and read the play, the result scene and the saved user data afterwards.
class GameSceneTest : public PlayFixture {
protected:
    // Area 0 stage 4 with a floor; the blue ball over the pink one, or beside the floor.
    GameScene* openPlay(bool blueOverPink, int retryCount = 0, const stage::Information& stage = {0, 4})
    {
        GameScene* scene = GameScene::create(GameSceneData::create(StageData::create(stage), retryCount));
        // An EXPECT, since gtest's fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(scene, nullptr);
        // The stage is replaced before the scene runs, so the first frame already sees the floor.
        // At x 520 the blue ball drops onto the pink one and the play is cleared; at x 20 there is
        // no floor below and it falls out.
        replaceStageByFloor(scene->getLevel(), blueOverPink ? Vec2(520.0f, 300.0f) : Vec2(20.0f, 300.0f));
        director->runWithScene(scene);
        runFrames(1);
        return scene;
    }

    // Frames until the result scene runs, at most `limit`; the play scene is kept alive
    // for the test to read. The clear image must be written by the time the result shows.
    GameResultScene* playUntilResult(GameScene* scene, int limit)
    {
        // The director lets go of the play when the result replaces it. Holding it here keeps its
        // level, ripple and result events readable until TearDown.
        keptPlays.pushBack(scene);
        for (int frame = 0; frame < limit; ++frame) {
            runFrames(1);
            if (auto* result = dynamic_cast<GameResultScene*>(director->getRunningScene())) {
                // Checked in the very frame in which the result appears, so a picture written
                // later would fail.
                EXPECT_TRUE(std::filesystem::exists(clearImage()));
                return result;
            }
        }
        // Callers get null after this failure and have to stop with an ASSERT before they use the
        // result.
        ADD_FAILURE() << "no result scene after " << limit << " frames";
        return nullptr;
    }

    void TearDown() override
    {
        // Kept scenes and open popups go first, while the engine that the base class takes down is
        // still there.
        keptPlays.clear();
        PopupManager::destroyInstance();
        PlayFixture::TearDown();
    }

    void pressBack()
    {
        // A full press is key down and key up.
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    }

    // The drawn lines that became bodies.
    static int bodiedLines(GameScene* scene)
    {
        int lines = 0;
        for (platform::Node* child : scene->getLevel()->getLineDrawer()->getChildren()) {
            // A stroke has its node while it is still being drawn; the body tells a finished line
            // from one in progress or refused.
            if (dynamic_cast<UserLine*>(child) != nullptr && child->getPhysicsBody() != nullptr) {
                ++lines;
            }
        }
        return lines;
    }

    static platform::Color3B rippleColour(GameScene* scene)
    {
        return scene->getLevel()->getRipple()->getRippleSprite()->getColor();
    }

    // Returns null when no hint offer is open, which tests use to check that it has closed.
    static ShowTutorialPopup* openHintOffer()
    {
        for (zf::core::Popup* popup : PopupManager::getInstance()->getOpenPopups()) {
            if (auto* offer = dynamic_cast<ShowTutorialPopup*>(popup)) {
                return offer;
            }
        }
        return nullptr;
    }

    std::filesystem::path clearImage() const { return writableDir / "clearImage.png"; }

    platform::Vector<GameScene*> keptPlays;
};

TEST_F(GameSceneTest, TheWorldStepsOneSixtiethWhateverTheFrameTime)
{
    std::vector<float> heights;
    // If the world followed the frame time, 20 frames of 0.25 s would be 5 s of falling. With a
    // fixed step both runs simulate 20 / 60 s and end at the same height.
    for (float frameTime : {1.0f / 60.0f, 0.25f}) {
        GameScene* scene = openPlay(false);
        // A touch without any movement is enough to set the stage going, and it leaves no line in
        // the ball's way.
        touch(TouchPhase::BEGAN, {600.0f, 500.0f});
        touch(TouchPhase::ENDED, {600.0f, 500.0f});
        for (int i = 0; i < 20; ++i) {
            director->runFrame(frameTime);
        }
        heights.push_back(scene->getLevel()->getBalls().front()->getPosition().y);
        // Gives the second frame time a fresh engine, so nothing of the first run carries over.
        TearDown();
        SetUp();
    }
    // Shows that the ball really fell; two balls that never moved would pass the comparison below
    // as well.
    EXPECT_LT(heights[0], 300.0f);
    EXPECT_FLOAT_EQ(heights[0], heights[1]);
}

TEST_F(GameSceneTest, ADrawnLineStartsTheStageAndAFirstClearIsRecordedOnce)
{
    const int coins = UserDataManager::getInstance()->getCoin();
    GameScene* scene = openPlay(true);
    EXPECT_EQ(scene->getPlayState(), GameScene::PLAYING);
    // Opening the play counts it, before any line is drawn.
    EXPECT_EQ(UserDefaultUtil::getPlayCountForInterstitialAd(), 1);
    // Half a second with no touch: the ball has to hang exactly where it was placed until the
    // first stroke.
    runFrames(30);
    EXPECT_EQ(scene->getLevel()->getBalls().front()->getPosition(), Vec2(520.0f, 300.0f));
    drawLine();
    EXPECT_TRUE(scene->getLevel()->isStarted());

    GameResultScene* result = playUntilResult(scene, 400);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getData()->isCompleted());
    // Compares pointers, so the result must show the level that was played and not a rebuilt one.
    EXPECT_EQ(result->getData()->getPlayedLevel(), scene->getLevel());
    EXPECT_EQ(scene->getPlayState(), GameScene::FINISHED);
    EXPECT_EQ(rippleColour(scene), AbstractGameScene::CLEAR_COLOR);
    EXPECT_TRUE(std::filesystem::exists(clearImage()));
    EXPECT_GT(std::filesystem::file_size(clearImage()), 0u);
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + GameScene::FIRST_CLEAR_COINS);
    EXPECT_TRUE(LevelManager::getInstance()->isLevelCleared({0, 4}));
    EXPECT_TRUE(LevelManager::getInstance()->isFirstClear());
    ASSERT_NE(scene->getResultEvents(), nullptr);
    EXPECT_EQ(scene->getResultEvents()->getRetryCount(), 0);
    // The world stands still once the play is over, though the scene is still held by the test.
    EXPECT_FALSE(scene->isStepping());

    // The same stage cleared again pays nothing.
    LevelManager::getInstance()->setFirstClear(false);
    GameScene* again = openPlay(true, 1);
    drawLine();
    ASSERT_NE(playUntilResult(again, 400), nullptr);
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + GameScene::FIRST_CLEAR_COINS);
    // The flag was lowered by hand before this second play, so it would be true here only if the
    // repeat had counted as a first clear.
    EXPECT_FALSE(LevelManager::getInstance()->isFirstClear());
}

TEST_F(GameSceneTest, AFirstClearSavesItsCoinsAndTheClearInOneWrite)
{
    GameScene* scene = openPlay(true);
    const int coins = UserDataManager::getInstance()->getCoin();
    // Forgets the saves made while the play was opening, so the count below covers the clear
    // alone.
    javaSide->registry().clearLog();
    // Called directly, without balls touching, to look at the coins and the clear mark on their
    // own.
    scene->executeFirstClearProcess();

    int saves = 0;
    for (const auto& entry :
         javaSide->registry().getCalls("jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils")) {
        saves += entry.method == "saveData" ? 1 : 0;
    }
    // A kill after a first write of the coins alone would pay the stage again.
    EXPECT_EQ(saves, 1);
    // Loads the saved data back, so the two checks after it hold for what was written and not just
    // for what was in memory.
    UserDataManager::getInstance()->restoreUserData();
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + GameScene::FIRST_CLEAR_COINS);
    EXPECT_TRUE(LevelManager::getInstance()->isLevelCleared({0, 4}));
}

TEST_F(GameSceneTest, AFallFailsThePlayInTheBlueBallsColour)
{
    const int coins = UserDataManager::getInstance()->getCoin();
    // The retry count of 6 should reach the result events unchanged.
    GameScene* scene = openPlay(false, 6);
    drawLine();
    GameResultScene* result = playUntilResult(scene, 400);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->getData()->isCompleted());
    // The ripple takes the colour of the ball that was lost; a clear uses CLEAR_COLOR instead.
    EXPECT_EQ(rippleColour(scene), Ball::BLUE_COLOR);
    EXPECT_EQ(scene->getResultEvents()->getRetryCount(), 6);
    // A failed play pays nothing, and below it is not marked as cleared either, though its picture
    // is still saved.
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins);
    EXPECT_FALSE(LevelManager::getInstance()->isLevelCleared({0, 4}));
    EXPECT_TRUE(std::filesystem::exists(clearImage()));
}

TEST_F(GameSceneTest, TheLongPressOnRetryGivesUp)
{
    // No line is drawn here, so the balls still hang in place and the give-up alone ends the play.
    GameScene* scene = openPlay(true);
    RetryButton* retry = scene->getMenuLayer()->getRetryButton();
    touch(TouchPhase::BEGAN, test_support::drawnCentre(retry));
    runFrames(30);
    EXPECT_NE(scene->getMenuLayer()->getSkull(), nullptr);
    // Together 140 frames, or 2.33 s, which is more than the 0.2 s of the long press plus the 2.0
    // s of the skull.
    runFrames(110);
    touch(TouchPhase::ENDED, test_support::drawnCentre(retry));
    // The play is finished as soon as the skull is through, before the result scene has come up.
    EXPECT_EQ(scene->getPlayState(), GameScene::FINISHED);
    for (Ball* ball : scene->getLevel()->getBalls()) {
        EXPECT_TRUE(ball->isDied());
    }
    ASSERT_NE(playUntilResult(scene, 400), nullptr);
    EXPECT_EQ(rippleColour(scene), Ball::BLUE_COLOR);
    // Giving up leaves the retry count as it was; tapping retry is what raises it.
    EXPECT_EQ(scene->getResultEvents()->getRetryCount(), 0);
}

TEST_F(GameSceneTest, RetryAndBackChangeTheSceneOnce)
{
    GameScene* scene = openPlay(true, 4);
    RetryButton* retry = scene->getMenuLayer()->getRetryButton();
    tapOn(retry);
    // The state changes with the tap itself, ahead of the scene change, so further input finds the
    // play already over.
    EXPECT_EQ(scene->getPlayState(), GameScene::FINISHED);
    runFrames(60);
    auto* next = dynamic_cast<GameScene*>(director->getRunningScene());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, scene);
    // The new play carries the old count of 4 plus one.
    EXPECT_EQ(next->getData()->getRetryCount(), 5);
    EXPECT_TRUE(next->getData()->isRetry());

    // The scene change built this play itself, without openPlay and its replaced floor, so the
    // test sets the two balls by hand.
    next->getLevel()->initBalls({520.0f, 300.0f}, {520.0f, 132.0f});
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    runFrames(60);
    auto* hub = dynamic_cast<LevelSelectScene*>(director->getRunningScene());
    ASSERT_NE(hub, nullptr);
    // The stage selection opens on the stage that was being played.
    EXPECT_EQ(hub->getLevelSelectSceneData()->getIndex().stage, 4);
}

TEST_F(GameSceneTest, AStageWithoutALevelOpensNoPlay)
{
    // Area 11 gets no builder for the length of this test.
    const ReplacedStageBuild unwritten(11, nullptr);
    LevelManager::getInstance()->setPlayable(11);
    const int coins = UserDataManager::getInstance()->getCoin();
    // Two ways to have no level: an area without a builder, and stage index 12 in an area whose
    // stages end at index 11.
    for (const stage::Information& stage : {stage::Information(11, 0), stage::Information(0, 12)}) {
        SCOPED_TRACE(std::to_string(stage.area) + "/" + std::to_string(stage.stage));
        EXPECT_EQ(GameScene::create(GameSceneData::create(StageData::create(stage), 0)), nullptr);
        EXPECT_FALSE(LevelManager::getInstance()->isLevelCleared(stage));
    }
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins);
}

TEST_F(GameSceneTest, TheFifthRetryOffersTheHintAndOnceAnsweredAStrokeBecomesALine)
{
    // The offer can be turned down by its NO button or its close button; both must have the same
    // effect.
    const auto answerNo = [](ShowTutorialPopup* offer) { return test_support::drawnCentre(offer->getNoButton()); };
    const auto close = [](ShowTutorialPopup* offer) { return test_support::drawnCentre(offer->getCloseButton()); };
    // Each lambda has a type of its own, so they are wrapped in std::function to fit into one
    // list.
    for (const auto& answer :
         {std::function<Vec2(ShowTutorialPopup*)>(answerNo), std::function<Vec2(ShowTutorialPopup*)>(close)}) {
        // Stage 5 as it is built, retried for the fifth time from its result.
        GameScene* play = GameScene::create(GameSceneData::create(StageData::create({0, 4}), 4));
        ASSERT_NE(play, nullptr);
        director->runWithScene(play);
        runFrames(1);
        tapOn(play->getMenuLayer()->getRetryButton());
        // The turn to the retry waits for the play's picture, saved off the main thread.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Waits until a GameScene other than the old one is running. The second condition also
        // skips scenes shown in between, which are not GameScenes. The limit is in real time
        // because the picture is saved on another thread, whose progress a number of frames cannot
        // measure.
        do {
            runFrames(1);
        } while (
            (director->getRunningScene() == play || dynamic_cast<GameScene*>(director->getRunningScene()) == nullptr) &&
            std::chrono::steady_clock::now() < limit);
        // A second of frames lets the new play settle and open its offer.
        runFrames(60);
        auto* retried = dynamic_cast<GameScene*>(director->getRunningScene());
        ASSERT_NE(retried, nullptr);
        ASSERT_NE(retried, play);
        EXPECT_EQ(retried->getData()->getRetryCount(), 5);
        ShowTutorialPopup* offer = openHintOffer();
        ASSERT_NE(offer, nullptr) << "the fifth retry offers the hint";
        EXPECT_TRUE(offer->isVisible());
        EXPECT_EQ(offer->getParent(), retried);

        tap(answer(offer));
        // No frame is run between the tap and this check, so the offer must leave the open popups
        // at once.
        EXPECT_EQ(openHintOffer(), nullptr);
        runFrames(60);
        EXPECT_EQ(retried->getLevel()->getTutorial()->getParent(), nullptr) << "NO shows no hint";
        drawLine();
        runFrames(1);
        EXPECT_TRUE(retried->getLevel()->isStarted());
        // Exactly one line with a body shows that the closed offer no longer takes the touches and
        // that the tap on it left no stroke behind.
        EXPECT_EQ(bodiedLines(retried), 1);
    }
}

TEST_F(GameSceneTest, LateStagesKeepTheClearStreak)
{
    struct Case {
        stage::Information stage;
        int streakBefore;
        bool clear;
        int streakAfter;
    };
    const auto streak = user_default::CustomEvent::CLEAR3INAROW_AFTER200;
    // Area 16 plays with the first area's stages whether or not its own are written.
    const ReplacedStageBuild standIn(16, Area1::getLevelinArea);
    // Index {16, 7} is stage 16 * 12 + 7 + 1 = 200 and {16, 6} is stage 199. From stage 200 on a
    // clear raises the streak and a failure resets it, unless it has already reached 3; at stage
    // 199 a failure leaves it alone.
    const Case cases[] = {
        {{16, 7}, 1, true, 2},
        {{16, 7}, 2, false, 0},
        {{16, 7}, 3, false, 3},
        {{16, 6}, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LevelManager::getStageNumber(c.stage));
        LevelManager::getInstance()->setPlayable(c.stage.area);
        UserDefaultUtil::resetCount(streak);
        // The streak is counted up through the same calls the game offers, since it is a stored
        // counter.
        for (int i = 0; i < c.streakBefore; ++i) {
            UserDefaultUtil::increment(streak);
        }
        // The flag picks the outcome: with the blue ball above the pink one the play is cleared,
        // beside the floor it fails.
        GameScene* scene = openPlay(c.clear, 0, c.stage);
        drawLine();
        // Stops when the result events exist, which is enough for the streak, instead of waiting
        // for the result scene. If they never come, the loop ends after 200 frames and the check
        // below decides.
        for (int frame = 0; frame < 200 && scene->getResultEvents() == nullptr; ++frame) {
            runFrames(1);
        }
        EXPECT_EQ(UserDefaultUtil::getCount(streak), c.streakAfter);
    }
}

TEST_F(GameSceneTest, TheRetryCountDecidesTheHintOfferOfTheStage)
{
    struct Case {
        stage::Information stage;
        int retryCount;
        bool offered;
    };
    // Stages 4 to 24 offer their hint from the fifth retry on, stages 25 to 96 from the
    // tenth, at every fifth.
    const Case cases[] = {
        {{0, 4}, 4, false}, {{0, 4}, 5, true},  {{0, 4}, 7, false},
        {{0, 4}, 10, true}, {{2, 0}, 5, false}, {{2, 0}, 10, true},
    };
    for (const Case& c : cases) {
        // Stage and count share one number in the trace: 2505 means stage 25 with 5 retries.
        SCOPED_TRACE(LevelManager::getStageNumber(c.stage) * 100 + c.retryCount);
        LevelManager::getInstance()->setPlayable(c.stage.area);
        // Uses the stage as it is built, because openPlay would swap in the plain floor.
        GameScene* scene = GameScene::create(GameSceneData::create(StageData::create(c.stage), c.retryCount));
        ASSERT_NE(scene, nullptr);
        director->runWithScene(scene);
        runFrames(3);
        EXPECT_EQ(openHintOffer() != nullptr, c.offered);
        // An offer left open would be found by the next case and make it look offered.
        PopupManager::getInstance()->closeAll();
    }
}

TEST_F(GameSceneTest, TheHintButtonHoldsThePlayUntilItsOfferIsAnswered)
{
    for (ShowTutorialPopup::Choice choice : {ShowTutorialPopup::YES, ShowTutorialPopup::NO}) {
        SCOPED_TRACE(choice);
        // Stage 13 offers its hint through the button rather than at the opening.
        GameScene* scene = openPlay(true, 0, {1, 0});
        ASSERT_TRUE(scene->getMenuLayer()->hasButton(GameMenuLayer::HINT));
        tapOn(scene->getMenuLayer()->getMenu()->getChildByTag(GameMenuLayer::HINT));
        ShowTutorialPopup* offer = openHintOffer();
        ASSERT_NE(offer, nullptr);
        // The world is held while the question is open, so the play cannot run on behind the
        // popup.
        EXPECT_FALSE(scene->isStepping());
        if (choice == ShowTutorialPopup::NO) {
            // The back key declines the offer and stays in the play.
            pressBack();
            // With an offer open the back key goes to the popup and must not leave for the stage
            // selection.
            EXPECT_EQ(director->getRunningScene(), scene);
            EXPECT_EQ(scene->getPlayState(), GameScene::PLAYING);
        } else {
            tapOn(offer->getYesButton());
        }
        EXPECT_EQ(openHintOffer(), nullptr);
        EXPECT_TRUE(scene->isStepping());
        // Accepting the hint uses up the button; declining keeps it, so the hint can still be
        // asked for later.
        EXPECT_EQ(scene->getMenuLayer()->hasButton(GameMenuLayer::HINT), choice == ShowTutorialPopup::NO);
    }
}

TEST_F(GameSceneTest, APenTrialLastsThreePlaysAndShowsThePlaysLeft)
{
    struct Case {
        int trialPlaysBefore;
        bool trialButton;
        int trialPlaysAfter;
    };
    // Zero plays means no trial is on and the counter stays. With 1 or 2 the trial is on and
    // opening the play adds one. At 3 it has run out, so there is no button and no further count.
    const Case cases[] = {{0, false, 0}, {1, true, 2}, {2, true, 3}, {3, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trialPlaysBefore);
        UserDefaultUtil::resetCountForPenTrial();
        for (int i = 0; i < c.trialPlaysBefore; ++i) {
            UserDefaultUtil::incrementPlayCountForPenTrial();
        }
        GameScene* scene = openPlay(true);
        EXPECT_EQ(scene->getMenuLayer()->hasButton(GameMenuLayer::PEN_TRIAL), c.trialButton);
        EXPECT_EQ(UserDefaultUtil::getCountForPenTrial(), c.trialPlaysAfter);
        // Taken before the opening adds its play: with 1 play behind, the data says 2 left while
        // the counter already reads 2.
        EXPECT_EQ(scene->getData()->getPenTrial()->getCount(), 3 - c.trialPlaysBefore);
    }
}

// A player past the first stages with the mechanical pencils (2) to try, online with a
// video ready, 20 plays after the last offer.
class PenTrialPlayTest : public GameSceneTest {
protected:
    static constexpr int TRIAL_CATEGORY = 2;

    void SetUp() override
    {
        // The base class prepares the engine and the Java side first; the lines after it use both.
        GameSceneTest::SetUp();
        // Loads the real pen data, as the offer needs pens to choose from.
        loadCatalogue({std::string(PLINKORA_RESOURCE_ROOT) + "/res/"});
        for (int stage = 0; stage < 3; ++stage) {
            UserDataManager::getInstance()->setLevelCleared({0, stage});
        }
        UserDataManager::getInstance()->setAvailable(TRIAL_CATEGORY);
        UserDataManager::getInstance()->saveUserData();
        javaSide->network().setStatus(1);
        javaSide->ads().setVideoReady(true);
        UserDefaultUtil::resetCountForPenTrial();
        UserDefaultUtil::resetShowCountForPenTrialButton();
        // Twenty plays without the offer is the smallest number that brings it up, as the interval
        // test below shows.
        setIntervalCounter(20);
    }

    void TearDown() override
    {
        // The other plays run without a catalogue.
        loadCatalogue({});
        // Runs last, after the catalogue has been emptied with the engine still in place.
        GameSceneTest::TearDown();
    }

    static void loadCatalogue(const std::vector<std::string>& paths)
    {
        platform::FileUtils* files = platform::FileUtils::getInstance();
        const std::vector<std::string> kept = files->getSearchPaths();
        // The search paths are shared by the whole engine, so they are swapped just for loading
        // and put back afterwards. An empty list finds no files and so leaves no catalogue.
        files->setSearchPaths(paths);
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        files->setSearchPaths(kept);
    }

    static void setIntervalCounter(int plays)
    {
        // The counter is moved by single steps, so any value is reached from zero.
        UserDefaultUtil::resetShowIntervalCountForPenTrialButton();
        for (int i = 0; i < plays; ++i) {
            UserDefaultUtil::incrementShowIntervalCountForPenTrialButton();
        }
    }

    PenTrialPopup* openOffer(GameScene* scene)
    {
        // Expects the trial button to be there; the tests check for a null offer before they use
        // it.
        tapOn(scene->getMenuLayer()->getMenu()->getChildByTag(GameMenuLayer::PEN_TRIAL));
        for (zf::core::Popup* popup : PopupManager::getInstance()->getOpenPopups()) {
            if (auto* offer = dynamic_cast<PenTrialPopup*>(popup)) {
                return offer;
            }
        }
        return nullptr;
    }

    void deliverVideoAnswer()
    {
        // The answer comes from the Java thread, so its work has to be finished before frames can
        // pick it up.
        javaSide->waitForJavaThread();
        for (int frame = 0; frame < 6; ++frame) {
            // Frames of zero length pass the answer on without moving time forward, so nothing
            // timed runs out meanwhile.
            director->runFrame(0.0f);
        }
    }

    static int drawingPen(GameScene* scene)
    {
        // Reads the pen the line drawer is using, which during a trial differs from the pen index
        // in the user data.
        return scene->getLevel()->getLineDrawer()->getFeather()->getPen().getIndex();
    }

    // Whether the trial button shows the count of plays left (0 for the offer).
    static bool trialButtonReads(GameScene* scene, int count)
    {
        auto* button = dynamic_cast<Button*>(scene->getMenuLayer()->getMenu()->getChildByTag(GameMenuLayer::PEN_TRIAL));
        const platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            "game_btn_pen_" + std::to_string(count) + ".png");
        auto* face = button == nullptr ? nullptr : dynamic_cast<platform::Sprite*>(button->getFace());
        // The picture is recognised by its rectangle in the texture. A missing button, face or
        // frame reads as false.
        return face != nullptr && frame != nullptr && face->getTextureRect() == frame->getRect();
    }

    static ErrorPopup* openError()
    {
        for (zf::core::Popup* popup : PopupManager::getInstance()->getOpenPopups()) {
            if (auto* error = dynamic_cast<ErrorPopup*>(popup)) {
                return error;
            }
        }
        return nullptr;
    }
};

TEST_F(PenTrialPlayTest, TheOfferShowsAfterTwentyPlaysWithoutItAndForFivePlaysInARow)
{
    struct Case {
        const char* name;
        int interval;
        int shown;
        bool offered;
    };
    // The cases sit on both sides of each limit: 19 against 20 plays without the offer, and 4
    // against 5 plays with it.
    for (const Case& c : {Case {"19 plays without", 19, 0, false}, Case {"20 plays without", 20, 0, true},
                          Case {"fourth in a row", 0, 4, true}, Case {"fifth in a row", 0, 5, false}}) {
        SCOPED_TRACE(c.name);
        setIntervalCounter(c.interval);
        // Each case sets both counters itself, as the play opened by the case before has changed
        // them.
        UserDefaultUtil::resetShowCountForPenTrialButton();
        for (int i = 0; i < c.shown; ++i) {
            UserDefaultUtil::incrementShowCountForPenTrialButton();
        }
        GameScene* scene = openPlay(true);
        EXPECT_EQ(scene->getMenuLayer()->hasButton(GameMenuLayer::PEN_TRIAL), c.offered);
        // An offered play counts into the run, any other ends it.
        EXPECT_EQ(UserDefaultUtil::getShowCountForPenTrialButton(), c.offered ? c.shown + 1 : 0);
        // After 19 plays without the offer the next one brings the interval to 20; an offered play
        // sets it back to 0. After five offered plays the sixth has none, so the interval restarts
        // at 1.
        EXPECT_EQ(UserDefaultUtil::getShowIntervalCountForPenTrialButton(), c.offered ? 0 : c.interval + 1);
    }
}

TEST_F(PenTrialPlayTest, AWatchedVideoLendsTheChosenPenForThisPlayAndTheNextTwo)
{
    // Remembered now, so a lent pen can be told from an owned one later.
    const int ownPen = UserDataManager::getInstance()->getPenIndex();
    GameScene* scene = openPlay(true);
    ASSERT_TRUE(trialButtonReads(scene, 0));
    PenTrialPopup* offer = openOffer(scene);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(scene->isStepping());
    // The answer has to be scripted before the tap, because the tap asks for the video.
    javaSide->ads().setVideoAnswer(platform::ScriptedAnswer<int>::atOnce(1));
    tapOn(offer->getSelector()->getTryButton());
    deliverVideoAnswer();

    // The expected pen is the first one of the category on trial.
    const int lent = PenFactory::create(TRIAL_CATEGORY, 0).getIndex();
    EXPECT_EQ(drawingPen(scene), lent);
    EXPECT_EQ(UserDefaultUtil::getTrialPenIndex(), lent);
    EXPECT_TRUE(trialButtonReads(scene, 3));
    EXPECT_TRUE(scene->isStepping());
    // Taking up the trial ends the run of offers.
    EXPECT_EQ(UserDefaultUtil::getShowCountForPenTrialButton(), 0);
    EXPECT_EQ(UserDataManager::getInstance()->getPenIndex(), ownPen) << "lent, not given";

    // The play in which the video was watched showed 3, so the next two show 2 and 1 and still
    // draw with the lent pen.
    for (int left : {2, 1}) {
        SCOPED_TRACE(left);
        GameScene* next = openPlay(true);
        EXPECT_EQ(drawingPen(next), lent);
        EXPECT_TRUE(trialButtonReads(next, left));
    }
    GameScene* after = openPlay(true);
    EXPECT_EQ(drawingPen(after), ownPen) << "the fourth play draws with the player's pen";
    // Opening the fourth play ends the trial itself, not just the use of its pen.
    EXPECT_FALSE(UserDefaultUtil::isOnTrialPen());
}

TEST_F(PenTrialPlayTest, AMissedVideoOrAClosedOfferLeavesThePenAndResumesThePlay)
{
    const int ownPen = UserDataManager::getInstance()->getPenIndex();
    GameScene* scene = openPlay(true);
    PenTrialPopup* offer = openOffer(scene);
    ASSERT_NE(offer, nullptr);
    // The same path as in the test before, but with the answer 0, which counts as not watched.
    javaSide->ads().setVideoAnswer(platform::ScriptedAnswer<int>::atOnce(0));
    tapOn(offer->getSelector()->getTryButton());
    deliverVideoAnswer();
    ErrorPopup* error = openError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(drawingPen(scene), ownPen);
    // No trial has begun; the show count of 1 comes from this play having made its offer.
    EXPECT_EQ(UserDefaultUtil::getCountForPenTrial(), 0);
    EXPECT_EQ(UserDefaultUtil::getShowCountForPenTrialButton(), 1);
    tapOn(error->getAllowButton());
    // Answering the error does not release the world in the same moment.
    EXPECT_FALSE(scene->isStepping());
    runFrames(30);
    EXPECT_TRUE(scene->isStepping()) << "0.2 s after the error popup's answer";

    // Closed, the offer reports the player's pen and the play resumes 0.2 s later.
    scene = openPlay(true);
    // The offer is there again without resetting counters, since the run of offered plays stands
    // at 1, below the limit of 5.
    offer = openOffer(scene);
    ASSERT_NE(offer, nullptr);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    // 6 frames are 0.1 s, still inside the 0.2 s delay; the 8 after them bring it to 0.23 s.
    runFrames(6);
    EXPECT_FALSE(scene->isStepping());
    runFrames(8);
    EXPECT_TRUE(scene->isStepping());
    EXPECT_EQ(drawingPen(scene), ownPen);
    // Closing the offer is a choice and not a failed video, so no error may appear.
    EXPECT_EQ(openError(), nullptr);
}

} // namespace
