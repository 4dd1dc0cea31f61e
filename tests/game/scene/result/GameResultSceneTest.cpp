// The story result scene over the stage a play left: its picture, menus and popups,
// the coins of a first clear, a reward video and an interstitial, and the ways out.
#include "game/scene/result/GameResultScene.h"
#include "core/bridge/ShareContent.h"
#include "core/bridge/Social.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/scene/result/ResultEventData.h"
#include "tests/game/scene/ResultMenuFixture.h"
#include "tests/support/ServedStatusFile.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "core/scene/SceneManager.h"
#include "game/area/AreaSelector.h"
#include "game/area/LevelManager.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "menu/UnlockAreaPopup.h"
#include "pen/shop/PenCategoryPopup.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "platform/ui/MenuItem.h"
#include "player/coin/AnimateCounter.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/SlideInCoinBox.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/AchievementUtil.h"
#include "service/ads/AdManager.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "service/video/EveryplayManager.h"
#include "ui/effect/RippleEffect.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RetryButton.h"
#include "ui/menu/VerticalMenu.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Long enough for the result menu to bring in its thumbnail, cards and buttons and for
// the thumbnail's badge to end.
constexpr float MENU_SECONDS = 3.4f;
// Long enough for a scene change and its card transition.
constexpr float SCENE_CHANGE_SECONDS = 3.0f;
// Frames within which a coin box that has begun counts to its end.
constexpr int COUNT_FRAMES = 200;

// Sets up a result scene without playing: openResult puts the progress in place, builds the scene
// and runs it for one frame. Tests then use wait to let the menu arrive and read the coin box,
// buttons, cards and popups through the helpers. Progress, popups and user data live in
// singletons, so tests that loop over cases either reset the player or count on what earlier cases
// left.
class GameResultSceneTest : public ResultMenuFixture {
protected:
    void SetUp() override
    {
        ResultMenuFixture::SetUp();
        // With an interstitial ready a result may hold its menus back, so a test that wants one
        // has to switch it on itself.
        javaSide->ads().setInterstitialReady(false);
        // The play scene writes the picture of the play before its result shows.
        writeImage("clearImage.png", 568, 320);
    }

    void TearDown() override
    {
        // The flag and the popups belong to singletons that outlive the scene. Left alone they
        // would reach the next test.
        LevelManager::getInstance()->setFirstClear(false);
        PopupManager::getInstance()->closeAll();
        PlayFixture::TearDown();
    }

    static LevelManager* progress() { return LevelManager::getInstance(); }

    // The cloud analytics events sent, their five texts joined by "|".
    std::vector<std::string> recordedEvents() const
    {
        std::vector<std::string> events;
        for (const auto& call : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager")) {
            if (call.method == "recordEvent") {
                events.push_back(call.stringAt(0) + "|" + call.stringAt(1) + "|" + call.stringAt(2) + "|" +
                                 call.stringAt(3) + "|" + call.stringAt(4));
            }
        }
        return events;
    }

    // Clears stages 0 to count - 1, so the stage numbered count is the first one left open. With a
    // count of 0 the area is still made playable.
    static void clearStages(const stage::Area area, int count)
    {
        progress()->setPlayable(area);
        for (int stage = 0; stage < count; ++stage) {
            progress()->setLevelCleared({area, stage});
        }
    }

    // The running result of a play of the stage as its builder made it.
    GameResultScene* openResult(const stage::Information& stage, bool completed, int retryCount = 0)
    {
        progress()->setPlayable(stage.area);
        progress()->setCurrentStageInformation(stage);
        // Done before the scene is built, so the result finds its own stage among the cleared
        // ones. A test that clears 8 stages and then opens a completed ninth has 9 clears in
        // place.
        if (completed) {
            progress()->setLevelCleared(stage);
        }
        // The test keeps hold of the same event data the scene gets, so it can read the opened
        // areas and add pen categories afterwards.
        events = ResultEventData::create(completed, retryCount);
        // A stage that gives no level is replaced by an empty one, as the scene data needs a level
        // in either case.
        Level* level = AreaSelector::getStageInArea(stage);
        GameResultScene* scene = GameResultScene::create(
            GameResultSceneData::create(level != nullptr ? level : Level::create(), GraphPaper::STANDARD,
                                        StageData::create(stage), completed, events));
        if (scene == nullptr) {
            // Ends the test: every caller reads the scene.
            throw std::runtime_error("no result scene");
        }
        director->runWithScene(scene);
        runFrames(1);
        return scene;
    }

    // A first clear as the play scene leaves it: the coins paid and the flag set.
    void payFirstClear()
    {
        UserDataManager::getInstance()->addCoin(GameResultScene::FIRST_CLEAR_COINS);
        progress()->setFirstClear(true);
    }

    static int coins() { return UserDataManager::getInstance()->getCoin(); }

    // What the coin box shows now; -1 without a box.
    static int shownCoins(GameResultScene* scene)
    {
        if (scene->getCoinBox() == nullptr) {
            return -1;
        }
        // The box sits among the children of its layer. A layer without one also gives -1, which
        // cannot be mistaken for a balance of zero.
        for (platform::Node* child : scene->getCoinBox()->getChildren()) {
            if (auto* box = dynamic_cast<SlideInCoinBox*>(child)) {
                return std::stoi(box->getCounter()->getLabel()->getString());
            }
        }
        return -1;
    }

    // Whether the coin box comes to show that number within COUNT_FRAMES frames.
    bool countsTo(GameResultScene* scene, int coinsShown)
    {
        // The number is checked before a frame runs, so one that already shows costs no time. A
        // number that is merely passed on the way also counts if a frame shows it.
        for (int frame = 0; frame < COUNT_FRAMES; ++frame) {
            if (shownCoins(scene) == coinsShown) {
                return true;
            }
            runFrames(1);
        }
        return false;
    }

    // No shower counts as no coins, so cases without an animation can be compared with 0.
    static std::size_t fallingCoins(GameResultScene* scene)
    {
        return scene->getCoinShower() == nullptr ? 0 : scene->getCoinShower()->getChildrenCount();
    }

    // The game menu, the button row and the card column are switched separately, so one of them
    // left disabled makes this false.
    static bool menusEnabled(GameResultScene* scene)
    {
        return scene->getGameMenu()->getMenu()->isEnabled() && scene->getResultMenu()->getButtonRow()->isEnabled() &&
            scene->getResultMenu()->getCardColumn()->isEnabled();
    }

    // Cards are tagged with a card type, so the choice has to be converted first. The buttons
    // below carry the choice itself as their tag.
    static bool hasCard(GameResultScene* scene, ResultMenuLayer::Choice choice)
    {
        return scene->getResultMenu()->getCardColumn()->getChildByTag(ResultMenuLayer::cardTypeOf(choice)) != nullptr;
    }

    static platform::Node* button(GameResultScene* scene, ResultMenuLayer::Choice choice)
    {
        return scene->getResultMenu()->getButtonRow()->getChildByTag(choice);
    }

    // Keeps the order of the popup manager's list, oldest first, which lets a test check in what
    // order popups of one kind were opened.
    template <typename T>
    static std::vector<T*> openPopups()
    {
        std::vector<T*> found;
        for (zf::core::Popup* popup : PopupManager::getInstance()->getOpenPopups()) {
            if (auto* typed = dynamic_cast<T*>(popup)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Frames of a tenth of a second: the result screen moves by its actions alone.
    void wait(float seconds)
    {
        // Rounding in the summed steps can add a frame, so the time waited is at least the seconds
        // asked for. For 0.7 that is seven frames or eight.
        for (float waited = 0.0f; waited < seconds; waited += 0.1f) {
            director->runFrame(0.1f);
        }
    }

    void pressBack()
    {
        // A full press is a key down and a key up. The frame after it lets the scene act on the
        // key.
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
        runFrames(1);
    }

    // Replaced by each openResult and null before the first. It is the object the running result
    // works with, not a copy made for the test.
    ResultEventData* events = nullptr;
};

// In each case ten coins are paid before the scene exists, as the play scene would do, and the
// balance is noted as paid. The result may then animate those coins but must not add them again.
// What it may add is the bonus for an interstitial that was really shown.
TEST_F(GameResultSceneTest, TheFirstClearCoinsAreShownInTheVisitThatEarnedThemAndPaidOnce)
{
    struct Case {
        const char* name;
        bool interstitialDue;
        bool interstitialShown;
    };
    const Case cases[] = {
        {"no interstitial", false, false},
        {"interstitial shown", true, true},
        {"interstitial not shown", true, false},
    };
    // A result is due an interstitial once three stages are cleared and one result was counted.
    test_support::ServedStatusFile statusFile;
    ASSERT_TRUE(statusFile.use(
        R"({"interstitial_ad":{"display_enable":true,"result_spot":{"counter_option":2,"threshold":1}}})"));
    // Stages 6, 7 and 8 supply the three clears the interstitial asks for. They stay clear of
    // stage 4, which the result itself is opened on.
    for (int stage = 6; stage < 9; ++stage) {
        progress()->setLevelCleared(stage::Information(0, stage));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Readiness decides whether an interstitial is due, and the answer below decides whether
        // it counts as shown. This gives the three cases.
        javaSide->ads().setInterstitialReady(c.interstitialDue);
        javaSide->ads().setInterstitialAnswer(platform::ScriptedAnswer<int>::atOnce(c.interstitialShown ? 1 : 0));
        // This is the one counted result that the threshold of 1 asks for, so it has to come
        // before the scene is built.
        UserDefaultUtil::incrementCountForInterstitialAd();
        payFirstClear();
        const int paid = coins();

        GameResultScene* scene = openResult({0, 4}, true);
        EXPECT_EQ(scene->isInterstitialDue(), c.interstitialDue);
        // The menus are locked while an interstitial is due, so nothing can be pressed under it.
        // They must be open again after the wait, whether or not it was shown.
        EXPECT_EQ(menusEnabled(scene), !c.interstitialDue);
        wait(MENU_SECONDS);
        EXPECT_TRUE(menusEnabled(scene));
        // The result uses the flag up, so opening another result would not show the same coins
        // again.
        EXPECT_FALSE(progress()->isFirstClear());

        if (!c.interstitialDue) {
            EXPECT_EQ(coins(), paid);
            EXPECT_EQ(fallingCoins(scene), 10u);
            // The balance already holds the ten coins, so the box starts ten lower. With 110 paid
            // it would show 100 and count up to 110.
            EXPECT_EQ(shownCoins(scene), paid - 10);
        } else if (c.interstitialShown) {
            // One animation shows the first-clear coins and the bonus; only the bonus is paid here.
            const int bonus = coins() - paid;
            // The bonus is random, so the test takes it from the balance and checks its range. A
            // bonus of 2 gives 12 falling coins, while the box still starts at paid - 10.
            EXPECT_GE(bonus, 1);
            EXPECT_LE(bonus, 3);
            EXPECT_EQ(fallingCoins(scene), static_cast<std::size_t>(10 + bonus));
            EXPECT_EQ(shownCoins(scene), paid - 10);
        } else {
            // Due but not shown: no bonus is paid, the ten coins stay in the balance and no coin
            // box appears.
            EXPECT_EQ(coins(), paid);
            EXPECT_EQ(scene->getCoinBox(), nullptr);
        }
        // The box counts up to the balance the play and the ad left.
        if (scene->getCoinBox() != nullptr) {
            EXPECT_TRUE(countsTo(scene, coins()));
        }
    }
}

// Checks that the achievement for ten clears is unlocked by the tenth clear and not by the ninth.
TEST_F(GameResultSceneTest, TheResultReportsTheMilestonesReachedOnceItsMenuHasArrived)
{
    struct Case {
        int clearedBefore;
        std::size_t unlocked;
    };
    // The stage of the result adds one clear to those before it: 8 + 1 = 9 unlocks nothing, 9 + 1
    // = 10 unlocks one. The player is not reset in between, which does no harm because the second
    // case's stages include the first's.
    for (const Case& c : {Case {8, 0}, Case {9, 1}}) {
        SCOPED_TRACE(c.clearedBefore);
        javaSide->registry().clearLog();
        clearStages(0, c.clearedBefore);
        openResult({0, c.clearedBefore}, true);
        wait(MENU_SECONDS);
        // The unlocks are handed over on the Java thread, so the list is complete only after that
        // thread has caught up.
        javaSide->waitForJavaThread();
        const std::vector<std::string> ids = javaSide->gameServices().getUnlockedAchievements();
        EXPECT_EQ(ids.size(), c.unlocked);
        for (const std::string& id : ids) {
            // The id has to be among the stage clear achievements, with ten clears as its goal.
            EXPECT_EQ(AchievementUtil::stageClearAchievements().at(id), 10) << id;
        }
    }
}

TEST_F(GameResultSceneTest, ARewardedVideoPaysTenCoinsAndCountsTwiceAndTheCardGoesEitherWay)
{
    struct Case {
        stage::Information stage;
        bool rewarded;
        int coinsGained;
        int watchCount;
        int watchAfter200;
    };
    // An area has twelve stages, so area 16, stage 7 is number 16 * 12 + 7 + 1 = 200. The second
    // case therefore shows that stage 200 itself already counts as after 200.
    const Case cases[] = {
        {{0, 4}, true, 10, 2, 0},
        {{16, 7}, true, 10, 2, 1},
        {{0, 4}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LevelManager::getStageNumber(c.stage));
        // The watch counts are compared as totals, so they have to start from nothing in each
        // case.
        resetPlayer();
        javaSide->ads().setVideoAnswer(platform::ScriptedAnswer<int>::atOnce(c.rewarded ? 1 : 0));
        GameResultScene* scene = openResult(c.stage, false);
        wait(MENU_SECONDS);
        ASSERT_TRUE(hasCard(scene, ResultMenuLayer::COIN));
        const int before = coins();

        // The choice is reported to the scene directly, in place of a tap on the card.
        scene->onResultMenuLayerButtonTouched(scene->getResultMenu(), false, ResultMenuLayer::COIN);
        // The video's answer comes from the ad bridge a few frames later, and goes on in
        // the scene's next action step.
        javaSide->waitForJavaThread();
        // Frames of no length bring the answer through while timed animation stands still. The ten
        // coins are then still falling and the box still shows the old balance when they are
        // checked below.
        for (int frame = 0; frame < 6; ++frame) {
            director->runFrame(0.0f);
        }
        // The card goes even when the video brought no reward, so the player cannot ask again on
        // the same result.
        EXPECT_FALSE(hasCard(scene, ResultMenuLayer::COIN));
        EXPECT_EQ(coins(), before + c.coinsGained);
        EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::WATCH_VIDEO_COUNT), c.watchCount);
        EXPECT_EQ(UserDefaultUtil::getCount(user_default::CustomEvent::WATCH_VIDEO_AFTER200), c.watchAfter200);
        // A video without a reward opens one error popup; a rewarded one opens none.
        EXPECT_EQ(openPopups<ErrorPopup>().size(), c.rewarded ? 0u : 1u);
        EXPECT_EQ(fallingCoins(scene), static_cast<std::size_t>(c.coinsGained));
        if (c.rewarded) {
            EXPECT_EQ(shownCoins(scene), before);
            EXPECT_TRUE(countsTo(scene, before + 10));
        }
        // An error popup left open would be counted in a case that follows.
        PopupManager::getInstance()->closeAll();
    }
}

// NEXT has to go when a last stage leads to an area that is still locked, or to none. Elsewhere a
// cleared stage keeps it.
TEST_F(GameResultSceneTest, TheNextStageButtonStaysWhileTheNextStageCanBeOpened)
{
    struct Case {
        const char* name;
        stage::Information stage;
        bool completed;
        int clearedBefore;
        bool nextAreaPlayable;
        bool next;
    };
    // The result's own clear counts towards the next area: after 3 others it is the fourth and
    // area 1 stays locked, after 8 others it is the ninth and opens area 1. Area 42 is the last,
    // so its stage 11 has nothing to lead to.
    const Case cases[] = {
        {"inside an area", {0, 4}, true, 0, false, true},
        {"last stage, next area locked", {0, 11}, true, 3, false, false},
        {"last stage, next area open", {0, 11}, true, 3, true, true},
        {"last stage that opens the next area", {0, 11}, true, 8, false, true},
        {"last stage of the story", {42, 11}, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayer();
        clearStages(c.stage.area, c.clearedBefore);
        // Opens the next area directly, without the clears that would normally do it.
        if (c.nextAreaPlayable) {
            progress()->setPlayable(c.stage.area + 1);
        }
        GameResultScene* scene = openResult(c.stage, c.completed);
        EXPECT_EQ(button(scene, ResultMenuLayer::NEXT) != nullptr, c.next);
        EXPECT_NE(button(scene, ResultMenuLayer::SHARE_IMAGE), nullptr);
        EXPECT_EQ(button(scene, ResultMenuLayer::RETRY), nullptr);
    }

    // A failed play offers RETRY, and disableNextButtonIfNeeded reports that it took nothing away,
    // although this too is the last stage of an area.
    GameResultScene* failed = openResult({0, 11}, false);
    EXPECT_FALSE(failed->disableNextButtonIfNeeded());
    EXPECT_NE(button(failed, ResultMenuLayer::RETRY), nullptr);
}

// Follows the announcements from the event data to the popups and back: they stack in a fixed
// order, take the back key before the scene does, and closing the area popup clears its entry from
// the event data.
TEST_F(GameResultSceneTest, AnOpenedAreaAndNewPenCategoriesAnnounceThemselvesAboveEachOther)
{
    // Stages 0 to 7 are cleared here and stage 8 by the result, which makes nine and opens area 1.
    clearStages(0, 8);
    GameResultScene* scene = openResult({0, 8}, true);
    ASSERT_THAT(events->getUnlockAreas(), ElementsAre(1));
    // Added after the scene was built but before its menu has arrived. The popups are made from
    // the event data late enough to include these.
    events->addCategory(20);
    events->addCategory(21);
    wait(MENU_SECONDS);

    const auto areas = openPopups<UnlockAreaPopup>();
    const auto categories = openPopups<PenCategoryPopup>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.front()->getArea(), 1);
    ASSERT_EQ(categories.size(), 2u);
    // Categories are announced in the order they were added, the area before them.
    EXPECT_EQ(categories[0]->getCategory(), 20);
    EXPECT_EQ(categories[1]->getCategory(), 21);
    EXPECT_EQ(categories[0]->getActionType(), PenCategoryPopup::ActionType::UNLOCK);
    // The newest popup lies on top.
    EXPECT_EQ(PopupManager::getInstance()->getOpenPopups().back(), categories[1]);

    // The back key goes to the popups first; the area popup's close empties the list.
    PopupManager::getInstance()->close(categories[1]);
    PopupManager::getInstance()->close(categories[0]);
    // Gives the closing popups time to leave before the key is pressed, so that it reaches the
    // area popup.
    wait(0.5f);
    pressBack();
    wait(0.5f);
    EXPECT_THAT(events->getUnlockAreas(), IsEmpty());
    // The key was used up by the popup, so the result is still running. The next press finds no
    // popup and leaves for the level select.
    EXPECT_EQ(director->getRunningScene(), scene);
    pressBack();
    wait(SCENE_CHANGE_SECONDS);
    auto* hub = dynamic_cast<LevelSelectScene*>(director->getRunningScene());
    ASSERT_NE(hub, nullptr);
    // The level select opens at the stage just played, not at the newly opened area.
    EXPECT_EQ(hub->getLevelSelectSceneData()->getIndex().area, 0);
    EXPECT_EQ(hub->getLevelSelectSceneData()->getIndex().stage, 8);
}

// Presses a way out in each case and reads the stage and the retry count from the play scene that
// follows.
TEST_F(GameResultSceneTest, TheResultLeadsToTheRetryTheNextStageOrNowhere)
{
    struct Case {
        const char* name;
        bool completed;
        int retryCount;
        // A function and not a node, because the button does not exist until the case has opened
        // its scene.
        platform::Node* (*pressed)(GameResultScene*);
        stage::Information expectedStage;
        int expectedRetryCount;
    };
    const auto retryButton = [](GameResultScene* scene) { return button(scene, ResultMenuLayer::RETRY); };
    const auto nextButton = [](GameResultScene* scene) { return button(scene, ResultMenuLayer::NEXT); };
    // The return type is spelled out because a lambda converts to the function pointer only when
    // the types match exactly.
    const auto menuRetry = [](GameResultScene* scene) -> platform::Node* {
        return scene->getGameMenu()->getRetryButton();
    };
    // A retry after a failure goes on counting, 3 to 4. After a clear the count starts over, so
    // the retry is number 1 and the next stage begins at 0.
    const Case cases[] = {
        {"retry after a failure", false, 3, retryButton, {0, 4}, 4},
        {"the game menu's retry after a clear", true, 3, menuRetry, {0, 4}, 1},
        {"next stage", true, 2, nextButton, {0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameResultScene* scene = openResult({0, 4}, c.completed, c.retryCount);
        wait(MENU_SECONDS);
        platform::Node* pressed = c.pressed(scene);
        ASSERT_NE(pressed, nullptr);
        tapOn(pressed);
        wait(SCENE_CHANGE_SECONDS);
        auto* play = dynamic_cast<GameScene*>(director->getRunningScene());
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->getData()->getStageInformation().area, c.expectedStage.area);
        EXPECT_EQ(play->getData()->getStageInformation().stage, c.expectedStage.stage);
        EXPECT_EQ(play->getData()->getRetryCount(), c.expectedRetryCount);
    }

    // The replays stay on the result; with none stored, the video service's feed opens.
    GameResultScene* scene = openResult({0, 4}, true);
    scene->onResultMenuLayerButtonTouched(scene->getResultMenu(), true, ResultMenuLayer::REPLAY);
    scene->onResultMenuLayerButtonTouched(scene->getResultMenu(), true, ResultMenuLayer::OTHER_PLAY);
    std::vector<std::string> paths;
    for (const auto& call : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/video/EveryplayManager")) {
        if (call.method == "showPlatformWithPath") {
            paths.push_back(call.stringAt(0));
        }
    }
    // The log covers both choices above, and between them the feed may open just once.
    EXPECT_EQ(paths, std::vector<std::string> {GameResultScene::FEED_PATH});
    // The next stage of a locked area opens nothing.
    GameResultScene* last = openResult({3, 11}, true);
    // Stage 11 is the one clear in area 3, too few to open area 4. The call goes straight to the
    // scene, as a locked next area leaves no button to press.
    last->nextLevel();
    wait(SCENE_CHANGE_SECONDS);
    EXPECT_EQ(director->getRunningScene(), last);
}

// The sharp picture lies over a blurred one and fades out, so both must match in size and place or
// the stage would seem to jump.
TEST_F(GameResultSceneTest, TheStageDissolvesIntoItsBlurredCopyAndAClearKeepsItsPicture)
{
    for (bool completed : {true, false}) {
        SCOPED_TRACE(completed);
        const std::filesystem::path picture = writableDir / ImageUtil::getClearImageName({0, 4});
        // Removed first, so a file found at the end must have been written by this result.
        std::filesystem::remove(picture);
        GameResultScene* scene = openResult({0, 4}, completed);
        platform::Sprite* sharp = scene->getStageImage();
        platform::Sprite* blurred = scene->getBlurredBackground();
        ASSERT_NE(sharp, nullptr);
        ASSERT_NE(blurred, nullptr);
        EXPECT_EQ(sharp->getContentSize(), blurred->getContentSize());
        EXPECT_EQ(test_support::drawnCentre(sharp), test_support::drawnCentre(scene));
        EXPECT_EQ(test_support::drawnCentre(blurred), test_support::drawnCentre(scene));
        // By now the fade must be over, with the sharp picture fully transparent.
        wait(0.7f);
        EXPECT_EQ(sharp->getOpacity(), 0);
        // A clear keeps the picture of its stage; a failed play must not leave one behind.
        EXPECT_EQ(std::filesystem::exists(picture), completed);
    }
}

// Clear and failure use different texts but share the tags and the picture. Area 1, stage 2 is
// number 12 + 2 + 1 = 15, which appears in both the text and the second tag.
TEST_F(GameResultSceneTest, AShareCarriesTheStageNumberTheTagsAndThePictureOfThePlay)
{
    for (bool completed : {true, false}) {
        SCOPED_TRACE(completed);
        GameResultScene* scene = openResult({1, 2}, completed);
        const zf::core::ShareContent content = scene->createShareContent();
        EXPECT_EQ(content.getText(),
                  translated(completed ? "SHARE_IMAGE_STAGE_CLEAR" : "SHARE_IMAGE_STAGE_PLAY", {15}));
        EXPECT_THAT(content.getTags(), ElementsAre("Plinkora", "Plinkora_s15"));
        EXPECT_EQ(content.getLocalImage(), ImageUtil::getRecentClearImageName());

        platform::Node* preview = scene->createSharePreview();
        ASSERT_NE(preview, nullptr);
        // Half the 568 by 320 picture that SetUp wrote. It comes without a parent, so whoever
        // asked for it can add it to a node of its own.
        EXPECT_EQ(preview->getContentSize(), platform::Size(284.0f, 160.0f));
        EXPECT_EQ(preview->getParent(), nullptr);
    }
}

// The share goes to the installed target with the tags in its text and is recorded once
// the player is back from it.
TEST_F(GameResultSceneTest, TheStoryShareHandsItsTaggedTextToTheTargetAndIsRecordedAfterTheCycle)
{
    // One installed target is enough for the popup to have a button for it, found below by its
    // tag.
    javaSide->social().setInstalledTargets({zf::core::Social::TWITTER});
    GameResultScene* scene = openResult({0, 4}, true);
    const zf::core::ShareContent content = scene->createShareContent();
    scene->shareImage();
    // The newest popup is last in the list, so this is the one shareImage opened.
    auto* popup = dynamic_cast<SharePopup*>(PopupManager::getInstance()->getOpenPopups().back());
    ASSERT_NE(popup, nullptr);
    const auto& buttons = popup->getShareButtons();
    const auto twitter = std::find_if(buttons.begin(), buttons.end(), [](platform::MenuItem* button) {
        return button->getTag() == zf::core::Social::TWITTER;
    });
    ASSERT_NE(twitter, buttons.end());
    popup->onTouchShareButton(*twitter);
    javaSide->waitForJavaThread();

    const auto shares = javaSide->registry().getCalls("jp/co/zofarin/libzfcore/social/request/SocialRequest");
    std::vector<platform::JavaLogEntry> handed;
    // The request class may log other calls too, so the share itself is picked out by its method
    // name.
    std::copy_if(shares.begin(), shares.end(), std::back_inserter(handed),
                 [](const platform::JavaLogEntry& call) { return call.method == "share"; });
    ASSERT_EQ(handed.size(), 1u);
    // The tags are appended to the text, each after a space and a hash sign. Stage 4 of area 0 is
    // number 5.
    EXPECT_EQ(handed[0].stringAt(0), content.getText() + " #Plinkora #Plinkora_s5");
    EXPECT_EQ(handed[0].stringAt(1), ShareUtil::SHARE_SITE_URL);
    EXPECT_EQ(handed[0].stringAt(2), ImageUtil::getRecentClearImageName());
    EXPECT_EQ(handed[0].stringAt(3), "");
    EXPECT_EQ(handed[0].intAt(4), zf::core::Social::TWITTER);

    EXPECT_THAT(recordedEvents(), IsEmpty()) << "nothing before the player is back";
    // Going to the background and back stands for the player's visit to the other app. The frames
    // after it let the scene react and send the event.
    zf::core::SceneManager::getInstance()->onEnterBackground();
    zf::core::SceneManager::getInstance()->onEnterForeground();
    runFrames(10);
    javaSide->waitForJavaThread();
    // Split at the bars, the five texts are "Share Image", "Share Play Result,", a lone comma and
    // two empty ones.
    EXPECT_THAT(recordedEvents(), ElementsAre("Share Image|Share Play Result,|,||"));
}

TEST_F(GameResultSceneTest, TheReplayCountsAVideoShareOnlyWhenItsUploadCompleted)
{
    for (const int upload : {1, 0}) {
        SCOPED_TRACE(upload);
        // The script is read, changed and set again, so its other answers stay as they were.
        platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
        script.uploadAnswer = platform::ScriptedAnswer<int>::atOnce(upload);
        javaSide->video().setScript(script);
        GameResultScene* scene = openResult({0, 4}, true);
        // Drops what has been logged so far. Without it the share recorded for the completed
        // upload would still be there when the second pass expects none.
        javaSide->registry().clearLog();
        scene->showReplay();
        javaSide->waitForJavaThread();
        runFrames(5);
        if (upload == 1) {
            EXPECT_THAT(recordedEvents(), ElementsAre("Share Video|Everyplay,|,||"));
        } else {
            EXPECT_THAT(recordedEvents(), IsEmpty());
        }
    }
}

// Whole plays of the first area's stages as their builders made them, from the play
// scene to the result and on.
class StoryPlayTest : public GameResultSceneTest {
protected:
    // Runs the scene for one frame so that it has entered before a test touches it. The retry
    // count starts at 0.
    GameScene* openPlay(const stage::Information& stage)
    {
        GameScene* scene = GameScene::create(GameSceneData::create(StageData::create(stage), 0));
        EXPECT_NE(scene, nullptr);
        // The director lets go of the play once the result replaces it. This reference keeps it
        // alive, so a test can still read its level afterwards.
        keptPlays.pushBack(scene);
        director->runWithScene(scene);
        runFrames(1);
        return scene;
    }

    // Draws straight lines from corner to corner with 20 moves per section, like a finger and not
    // a jump. The first half of the funnel, from (200, 380) to (568, 250), goes 18.4 right and 6.5
    // down per move. The list must hold at least one corner, as the first is read unchecked.
    void stroke(const std::vector<platform::Vec2>& corners)
    {
        touch(platform::TouchPhase::BEGAN, corners.front());
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const platform::Vec2 from = corners[i - 1];
            const platform::Vec2 to = corners[i];
            for (int step = 1; step <= 20; ++step) {
                touch(platform::TouchPhase::MOVED, from + (to - from) * (static_cast<float>(step) / 20.0f));
            }
        }
        touch(platform::TouchPhase::ENDED, corners.back());
    }

    // A funnel under both balls of the first stage rolls them together.
    void drawFunnel() { stroke({{200.0f, 380.0f}, {568.0f, 250.0f}, {936.0f, 380.0f}}); }

    // Frames until the result scene runs; the clear image must be there by then.
    GameResultScene* playUntilResult(int limit)
    {
        // Returns on the first frame the result runs, before its menu has arrived, so callers
        // still have to wait for buttons. Running out of frames records a failure and gives null,
        // which callers must check before going on.
        for (int frame = 0; frame < limit; ++frame) {
            runFrames(1);
            if (auto* result = dynamic_cast<GameResultScene*>(director->getRunningScene())) {
                EXPECT_TRUE(std::filesystem::exists(writableDir / "clearImage.png"));
                return result;
            }
        }
        ADD_FAILURE() << "no result after " << limit << " frames";
        return nullptr;
    }

    // The ripple's colour tells how the play ended. It is read after the scene change, so the play
    // must be one that openPlay kept.
    static platform::Color3B rippleColour(GameScene* scene)
    {
        return scene->getLevel()->getRipple()->getRippleSprite()->getColor();
    }

    void SetUp() override
    {
        GameResultSceneTest::SetUp();
        // The base class has just written this picture. It is deleted again so that finding it
        // later proves the play wrote its own.
        std::filesystem::remove(writableDir / "clearImage.png");
    }

    void TearDown() override
    {
        // The recording setting sits in a singleton and would otherwise carry over to later tests.
        EveryplayManager::getInstance()->setAutoRecordingEnabled(false);
        // Lets go of the scenes before the base class takes down what they were running in.
        keptPlays.clear();
        GameResultSceneTest::TearDown();
    }

    // Holds a reference to each play opened in this test until TearDown.
    platform::Vector<GameScene*> keptPlays;
};

// Goes the whole way from the first line to the next stage. The coins are compared once when the
// result appears and again after its animation, so a second payment by the result would show.
TEST_F(StoryPlayTest, ADrawnLineBringsTheBallsTogetherAndTheClearIsPaidOnce)
{
    const int before = coins();
    GameScene* play = openPlay({0, 0});
    drawFunnel();
    runFrames(1);
    // The level has started within a frame of the line being drawn.
    EXPECT_TRUE(play->getLevel()->isStarted());
    GameResultScene* result = playUntilResult(600);
    ASSERT_NE(result, nullptr);
    // The result is already running here; the play scene is still readable because openPlay kept
    // it.
    EXPECT_EQ(rippleColour(play), AbstractGameScene::CLEAR_COLOR);
    EXPECT_TRUE(result->getData()->isCompleted());
    EXPECT_EQ(coins(), before + GameScene::FIRST_CLEAR_COINS);
    EXPECT_TRUE(progress()->isLevelCleared({0, 0}));
    // Reloads the user data from storage, so the clear checked next must have been saved and not
    // just held in memory.
    UserDataManager::getInstance()->restoreUserData();
    EXPECT_TRUE(UserDataManager::getInstance()->isLevelCleared({0, 0}));

    wait(MENU_SECONDS);
    EXPECT_EQ(fallingCoins(result), 10u);
    EXPECT_NE(button(result, ResultMenuLayer::NEXT), nullptr);
    EXPECT_NE(result->getResultMenu()->getThumbnail(), nullptr);
    EXPECT_EQ(coins(), before + GameScene::FIRST_CLEAR_COINS);

    tapOn(button(result, ResultMenuLayer::NEXT));
    wait(SCENE_CHANGE_SECONDS);
    auto* next = dynamic_cast<GameScene*>(director->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getData()->getStageInformation().stage, 1);
}

// The recording starts with the play but pauses until a line is drawn, which keeps the player's
// thinking time out of the video. It has to be stopped, with its title and stage attached, by the
// time the result runs.
TEST_F(StoryPlayTest, ARecordedPlayResumesAtTheFirstLineAndStopsWithItsMetadataBeforeTheResult)
{
    platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
    script.supported = true;
    javaSide->video().setScript(script);
    // Switched on before the play is opened, so that the scene finds it set when it starts.
    EveryplayManager::getInstance()->setAutoRecordingEnabled(true);
    openPlay({0, 0});
    // The frames before the wait let the play ask for a recording, and those after it let the play
    // act on the answer from the Java thread.
    runFrames(60);
    javaSide->waitForJavaThread();
    runFrames(60);
    ASSERT_TRUE(javaSide->video().isRecording());
    EXPECT_TRUE(javaSide->video().isPaused());

    drawFunnel();
    runFrames(1);
    javaSide->waitForJavaThread();
    EXPECT_FALSE(javaSide->video().isPaused()) << "the first line resumes the recording";

    ASSERT_NE(playUntilResult(600), nullptr);
    javaSide->waitForJavaThread();
    EXPECT_FALSE(javaSide->video().isRecording()) << "stopped before the result";
    EXPECT_THAT(
        javaSide->video().getMetadata(),
        ElementsAre(R"({"title":")" + translated("SHARE_VIDEO_STAGE_CLEAR", {"1"}) + R"("})", R"({"stage":"1"})"));
}

// Clears the last stage, closes the popups this brings up, and then leaves in three ways to show
// that the result still responds once they are gone.
TEST_F(StoryPlayTest, TheLastClearOfTheFirstAreaAnnouncesItsPensAndTheResultStillLeadsOn)
{
    struct Case {
        const char* name;
        // These lambdas capture the fixture to tap and press keys, so a plain function pointer
        // could not hold them.
        std::function<void(GameResultScene*)> leave;
        stage::Information played;
        int retryCount;
    };
    // The default stage information in the last case has no area, which marks the way back to the
    // level select in place of another play.
    const Case cases[] = {
        {"retry", [this](GameResultScene* result) { tapOn(result->getGameMenu()->getRetryButton()); }, {0, 11}, 1},
        {"next", [this](GameResultScene* result) { tapOn(button(result, ResultMenuLayer::NEXT)); }, {1, 0}, 0},
        {"back", [this](GameResultScene*) { pressBack(); }, stage::Information(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayer();
        // Clears stages 0 to 10, so the play of stage 11 completes the area.
        clearStages(0, 11);
        GameScene* play = openPlay({0, 11});
        // The stage's own layout is swapped for a floor, so the clear does not hang on solving the
        // real stage.
        replaceStageByFloor(play->getLevel(), {520.0f, 300.0f});
        stroke({{150.0f, 500.0f}, {300.0f, 500.0f}});
        GameResultScene* result = playUntilResult(600);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->getData()->isCompleted());
        wait(MENU_SECONDS);

        const auto pens = openPopups<PenCategoryPopup>();
        ASSERT_EQ(pens.size(), 1u) << "the first area's pens";
        EXPECT_TRUE(pens.front()->isVisible());
        EXPECT_EQ(pens.front()->getParent(), result);
        EXPECT_EQ(pens.front()->getTitleLabel()->getString(), translated("PEN_CATEGORY_POPUP_TITLE_UNLOCK"));
        // Each press of the back key closes the top popup.
        for (std::size_t open = PopupManager::getInstance()->getOpenedPopupCount(); open > 0; --open) {
            pressBack();
            EXPECT_EQ(PopupManager::getInstance()->getOpenedPopupCount(), open - 1);
        }
        wait(1.0f);
        // None of those presses may have reached the scene itself, or the result would have been
        // left by now.
        EXPECT_EQ(director->getRunningScene(), result);

        c.leave(result);
        wait(SCENE_CHANGE_SECONDS);
        if (c.played.area == stage::Information::NO_AREA) {
            EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
            continue;
        }
        auto* next = dynamic_cast<GameScene*>(director->getRunningScene());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getData()->getStageInformation().area, c.played.area);
        EXPECT_EQ(next->getData()->getStageInformation().stage, c.played.stage);
        EXPECT_EQ(next->getData()->getRetryCount(), c.retryCount);
    }
}

// The play is ended in two ways, by a ball leaving the stage and by holding the retry button. Both
// must lead to the same failed result, with no clear and no coins.
TEST_F(StoryPlayTest, AFallAndAGiveUpEndThePlayInBlueWithTheRetryOnTheResult)
{
    const auto fall = [this](GameScene*) {
        // A ridge under the blue ball rolls it down its left side and off the stage.
        stroke({{120.0f, 150.0f}, {360.0f, 380.0f}, {600.0f, 150.0f}});
    };
    // The button is held for 30 + 110 = 140 frames before it is let go. The skull has to be there
    // after the first 30, as the sign that a give-up is under way.
    const auto giveUp = [this](GameScene* play) {
        RetryButton* retry = play->getMenuLayer()->getRetryButton();
        touch(platform::TouchPhase::BEGAN, test_support::drawnCentre(retry));
        runFrames(30);
        EXPECT_NE(play->getMenuLayer()->getSkull(), nullptr);
        runFrames(110);
        touch(platform::TouchPhase::ENDED, test_support::drawnCentre(retry));
    };
    // The two lambdas have different types, so both are wrapped in the same function type to share
    // one list.
    for (const auto& end : {std::function<void(GameScene*)>(fall), std::function<void(GameScene*)>(giveUp)}) {
        const int before = coins();
        GameScene* play = openPlay({0, 0});
        end(play);
        GameResultScene* result = playUntilResult(900);
        ASSERT_NE(result, nullptr);
        // A failed play turns the ripple blue, where a clear gives it the clear colour.
        EXPECT_EQ(rippleColour(play), Ball::BLUE_COLOR);
        EXPECT_FALSE(result->getData()->isCompleted());
        EXPECT_FALSE(progress()->isLevelCleared({0, 0}));
        EXPECT_EQ(coins(), before);

        wait(MENU_SECONDS);
        tapOn(button(result, ResultMenuLayer::RETRY));
        wait(SCENE_CHANGE_SECONDS);
        auto* retried = dynamic_cast<GameScene*>(director->getRunningScene());
        ASSERT_NE(retried, nullptr);
        // The play began with a count of 0, so the retry from the result is number 1.
        EXPECT_EQ(retried->getData()->getRetryCount(), 1);
    }
}

} // namespace
