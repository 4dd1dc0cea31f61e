// Festival plays from the drawn line to the result: the clear bit, the first-clear
// reward in the same save, the clear picture, retries, the next stage, the share
// content, the consent prompt and the card transitions from the table and back.

#include "festival/scene/FestivalGameScene.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardBlurOff.h"
#include "app/transition/TransitionCardExpand.h"
#include "core/bridge/ShareContent.h"
#include "core/scene/SceneManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/scene/FestivalGameResultScene.h"
#include "festival/scene/FestivalGameResultSceneData.h"
#include "festival/scene/FestivalGameSceneData.h"
#include "game/area/LevelManager.h"
#include "game/system/Level.h"
#include "menu/notice/NotificationConfirmPopup.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/EventKeyboard.h"
#include "player/data/UserDataManager.h"
#include "player/present/ItemPackCoin.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageSelectLayer.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "tools/game_service/FestivalRoutes.h"
#include "tests/support/PlayFixture.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <string>

using platform::Vec2;
using game_service::FestivalRoutes;

namespace {

// One reward, due at the first clear, that pays 100 coins.
constexpr const char* COIN_REWARD_AT_1 = R"([{"item_pack":{"type":1,"amount":100},"condition":{"clear_count":1}}])";

class FestivalGameSceneTest : public PlayFixture {
protected:
    // The kept plays, the popups and the festival manager go before the base fixture takes down
    // what they were built on. The target platform is put back because one test changes it.
    void TearDown() override
    {
        keptPlays.clear();
        PopupManager::destroyInstance();
        director->setTargetPlatform(platform::Director::DEFAULT_TARGET_PLATFORM);
        FestivalManager::destroyInstance();
        PlayFixture::TearDown();
    }

    // Festival 2 with every stage open, browsed by the hub.
    static FestivalPackData* browse(const std::string& presents = COIN_REWARD_AT_1, int festivalId = 2)
    {
        rapidjson::Document document;
        document.Parse(FestivalRoutes::authoredPack([&](rapidjson::Document& pack) {
                           pack["festival_id"] = festivalId;
                           pack["unlocked_stages"].Clear();
                           // The last listed id bounds the open stages, so "12" alone opens 1 to
                           // 12.
                           pack["unlocked_stages"].PushBack("12", pack.GetAllocator());
                           rapidjson::Document rewards;
                           rewards.Parse(presents.c_str());
                           // The rewards are copied with the pack's own allocator. Their document
                           // ends with this callback, and values still resting on its memory would
                           // be left dangling.
                           pack["presents"].CopyFrom(rewards, pack.GetAllocator());
                       }).c_str());
        FestivalPackData* pack = FestivalPackData::create(document);
        // The manager needs the current pack because calls such as isClear("3") name a stage
        // without its festival.
        FestivalManager::getInstance()->setCurrentPackData(pack);
        return pack;
    }

    // The stage with the blue ball over the pink one, or beside the floor to fall.
    FestivalGameScene* openPlay(FestivalPackData* pack, const std::string& stageId, bool blueOverPink)
    {
        FestivalGameScene* scene =
            FestivalGameScene::create(FestivalGameSceneData::create(pack, pack->getStageData(stageId), false));
        EXPECT_NE(scene, nullptr);
        // The level's own objects give way to a floor before the scene starts running. A start at
        // x = 520 puts the blue ball over the pink one and leads to a clear, while at x = 20 it
        // misses the floor and the play fails.
        replaceStageByFloor(scene->getLevel(), blueOverPink ? Vec2(520.0f, 300.0f) : Vec2(20.0f, 300.0f));
        director->runWithScene(scene);
        runFrames(1);
        // The result scene replaces the play, but the tests read its clear state afterwards, so a
        // reference is held until TearDown.
        keptPlays.pushBack(scene);
        return scene;
    }

    // Frames until a scene of the type runs, at most that long; null when none came.
    template <typename T>
    T* runUntilRunning(float seconds)
    {
        // The running scene is checked after each frame, so the search stops on the first frame
        // that shows a T. A transition in between is of another type and is passed over. The time
        // limit is turned into whole frames, rounded down.
        for (int frame = 0; frame < static_cast<int>(seconds / platform::test::FRAME_DT); ++frame) {
            runFrames(1);
            if (auto* running = dynamic_cast<T*>(director->getRunningScene())) {
                return running;
            }
        }
        return nullptr;
    }

    FestivalGameResultScene* playUntilResult(FestivalGameScene* scene)
    {
        drawLine();
        auto* result = runUntilRunning<FestivalGameResultScene>(10.0f);
        if (result == nullptr) {
            // A play that never ends would otherwise leave no hint, so the failure names its
            // state. ADD_FAILURE also works in a function that returns a value, unlike the ASSERT
            // macros.
            ADD_FAILURE() << "no result scene, play state " << scene->getPlayState();
            return nullptr;
        }
        runFrames(3);
        return result;
    }

    // The play a transition from the result leads to, its stage laid out to clear.
    FestivalGameScene* replayFrom(FestivalGameResultScene* result)
    {
        // A retry leads to a new play with a level of its own, so the floor has to be laid again
        // and the new scene held like the first. Null means no play came up within a second.
        result->retryLevel();
        auto* play = runUntilRunning<FestivalGameScene>(1.0f);
        if (play != nullptr) {
            replaceStageByFloor(play->getLevel(), Vec2(520.0f, 300.0f));
            keptPlays.pushBack(play);
        }
        return play;
    }

    // Counts the save calls in the log since it was last cleared, so a test clears it right before
    // the steps it measures.
    int saves() const
    {
        int count = 0;
        for (const auto& entry :
             javaSide->registry().getCalls("jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils")) {
            count += entry.method == "saveData" ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path clearPicture(const std::string& name) const { return writableDir / name; }

    platform::Vector<FestivalGameScene*> keptPlays;
};

TEST_F(FestivalGameSceneTest, AFirstClearSavesItsBitAndPaysTheDueRewardInOneWrite)
{
    FestivalPackData* pack = browse();
    const int coins = UserDataManager::getInstance()->getCoin();
    FestivalGameScene* play = openPlay(pack, "5", true);
    EXPECT_EQ(play->getGraphPaper()->getType(), GraphPaper::STANDARD) << "festival 2 has no paper of its own";
    // Cleared once the play is open, so that only saves made between the drawn line and the result
    // are counted.
    javaSide->registry().clearLog();

    FestivalGameResultScene* result = playUntilResult(play);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(play->getClearState(), festival::stage::FIRST_CLEAR);
    EXPECT_EQ(saves(), 1);
    // Festivals and stages count from 1 but are stored from 0: festival 2 is entry 1, and stage 5
    // is bit 4, the value 16.
    EXPECT_EQ(UserDataManager::getInstance()->getUserData()->getFestivalProgress().at(1), 1ull << 4);
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + 100);
    EXPECT_NE(dynamic_cast<ItemPackCoin*>(result->getData()->getItemPack()), nullptr);
    EXPECT_TRUE(result->getData()->isFirstComplete());
    EXPECT_TRUE(std::filesystem::exists(clearPicture("cleared_festival_2_stage_5.png")));

    // Again, and again after a restart with the record restored from the slot: nothing more.
    for (bool restart : {false, true}) {
        if (restart) {
            // Reloading from the slot discards what is only in memory. The clear is still
            // recognised afterwards, which shows that its bit was really saved.
            UserDataManager::getInstance()->restoreUserData();
        }
        FestivalGameScene* again = openPlay(pack, "5", true);
        ASSERT_NE(playUntilResult(again), nullptr);
        EXPECT_EQ(again->getClearState(), festival::stage::CLEARED_AGAIN) << restart;
        EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + 100) << restart;
    }
}

TEST_F(FestivalGameSceneTest, OnlyTheLastRewardDueAtTheCountIsPaidAndAFailureRecordsNothing)
{
    // Both rewards fall due at the first clear. Only the later one, the item of category 4, may be
    // handed out, so the coins must not change.
    FestivalPackData* pack = browse(R"([{"item_pack":{"type":1,"amount":100},"condition":{"clear_count":1}},
        {"item_pack":{"type":2,"category":4},"condition":{"clear_count":1}}])");
    const int coins = UserDataManager::getInstance()->getCoin();

    // The failure comes first on purpose: had it recorded anything, the clear of the same stage
    // below would no longer count as the first and would pay nothing.
    FestivalGameScene* failed = openPlay(pack, "3", false);
    ASSERT_NE(playUntilResult(failed), nullptr);
    EXPECT_EQ(failed->getClearState(), festival::stage::FAILED);
    EXPECT_FALSE(FestivalManager::getInstance()->isClear("3"));
    EXPECT_FALSE(std::filesystem::exists(clearPicture("cleared_festival_2_stage_3.png")));

    ASSERT_NE(playUntilResult(openPlay(pack, "3", true)), nullptr);
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins) << "the coins were not the last reward";
    EXPECT_TRUE(UserDataManager::getInstance()->isAvailable(4));
}

TEST_F(FestivalGameSceneTest, NextLeadsToTheFollowingOpenStageAndTheShareNamesTheFestivalStage)
{
    // The empty reward list keeps payments out of this test. Stage 9 has open stages after it,
    // while 12 is the last one.
    FestivalPackData* pack = browse("[]", 5);
    FestivalGameScene* play = openPlay(pack, "9", true);
    FestivalGameResultScene* result = playUntilResult(play);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->getNextStage(), nullptr);
    EXPECT_EQ(result->getNextStage()->getStageId(), "10");

    const zf::core::ShareContent share = result->createShareContent();
    // The second tag joins festival and stage: festival 5, stage 9 gives "e5_9".
    EXPECT_EQ(share.getTags(), (std::vector<std::string> {"Plinkora", "Plinkora_e5_9"}));
    EXPECT_EQ(share.getUrl(), ShareUtil::SHARE_SITE_URL);

    ASSERT_NE(playUntilResult(openPlay(pack, "12", true)), nullptr);
    auto* last = dynamic_cast<FestivalGameResultScene*>(director->getRunningScene());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getNextStage(), nullptr) << "after the last unlocked stage";
}

TEST_F(FestivalGameSceneTest, TheVideoNamesThePlayedStageAndOnlyAShareThatCameBackIsReported)
{
    FestivalGameResultScene* result = playUntilResult(openPlay(browse("[]", 5), "9", true));
    ASSERT_NE(result, nullptr);
    const std::vector<std::string> metadata = javaSide->video().getMetadata();
    // The entry is compared as plain text, so the order of the keys and the lack of spaces matter
    // too.
    EXPECT_NE(std::find(metadata.begin(), metadata.end(), R"({"festival_id":"5","stage":"9"})"), metadata.end());

    // Gathers the recorded analytics events as "first argument|second argument", so one comparison
    // covers both and the number of events.
    const auto shareEvents = [this] {
        std::vector<std::string> events;
        for (const auto& call : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/aws/AWSAnalyticsManager")) {
            if (call.method == "recordEvent") {
                events.push_back(call.stringAt(0) + "|" + call.stringAt(1));
            }
        }
        return events;
    };
    // The popup is looked for two frames after the request. The result is null when nothing is
    // open or when the topmost popup is of another kind.
    const auto openShare = [this, result] {
        result->shareImage();
        runFrames(2);
        const auto& open = PopupManager::getInstance()->getOpenPopups();
        return open.empty() ? nullptr : dynamic_cast<SharePopup*>(open.back());
    };
    // The share buttons' frames.
    const std::string popupSheet = std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/popup.plist";
    ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(popupSheet));
    // Drops events logged by the play itself, so that the empty list expected after closing speaks
    // for the share popup alone.
    javaSide->registry().clearLog();
    SharePopup* closed = openShare();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->getContent().getTags(), result->createShareContent().getTags());
    EXPECT_NE(closed->getPreview(), nullptr);
    tapOn(closed->getCloseButton());
    runFrames(2);
    EXPECT_TRUE(shareEvents().empty()) << "closed without sharing";

    SharePopup* shared = openShare();
    ASSERT_NE(shared, nullptr);
    tapOn(shared->getShareButtons().at(0));
    // Plays the part of the app coming back to the front after the share, which is what tells a
    // finished share from a closed popup.
    zf::core::SceneManager::getInstance()->onEnterForeground();
    runFrames(10);
    EXPECT_EQ(shareEvents(), std::vector<std::string> {"Share Image|Share Festival Play Result,"});
    // The popup is closed before its sheet is removed, since its buttons use frames from that
    // sheet.
    PopupManager::getInstance()->closeAll();
    platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(popupSheet);
}

TEST_F(FestivalGameSceneTest, ARetryPaysOnlyWhenItBringsTheFirstClear)
{
    FestivalPackData* pack = browse();
    const int coins = UserDataManager::getInstance()->getCoin();
    // A failed play leaves the first clear open, so the retry can still earn it.
    FestivalGameResultScene* failed = playUntilResult(openPlay(pack, "5", false));
    ASSERT_NE(failed, nullptr);

    FestivalGameScene* retried = replayFrom(failed);
    ASSERT_NE(retried, nullptr);
    EXPECT_TRUE(retried->getData()->isRetry());
    FestivalGameResultScene* cleared = playUntilResult(retried);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(retried->getClearState(), festival::stage::FIRST_CLEAR);
    // Being a retry does not block the reward. What counts is whether the stage had been cleared
    // before, as the third play shows: it is a retry too, but it brings no item pack and no coins.
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + 100);

    FestivalGameScene* again = replayFrom(cleared);
    ASSERT_NE(again, nullptr);
    FestivalGameResultScene* clearedAgain = playUntilResult(again);
    ASSERT_NE(clearedAgain, nullptr);
    EXPECT_EQ(again->getClearState(), festival::stage::CLEARED_AGAIN);
    EXPECT_EQ(clearedAgain->getData()->getItemPack(), nullptr);
    EXPECT_EQ(UserDataManager::getInstance()->getCoin(), coins + 100);
}

TEST_F(FestivalGameSceneTest, TheCardExpandsIntoThePlayAndTheResultBlursOffBackOntoIt)
{
    // The hub is not handed the pack and finds it through the manager, so browsing has to come
    // first.
    FestivalPackData* pack = browse();
    // The index counts from 0, so 4 stands for stage "5", whose card the hub must then offer as
    // the played one.
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::BASIC, LevelSelect::FESTIVAL_TABLE, stage::Index(0, 4)));
    ASSERT_NE(hub, nullptr);
    director->runWithScene(hub);
    runFrames(3);
    auto* card = dynamic_cast<FestivalLevelCard*>(hub->getPlayedStageCard());
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->getStageData(), pack->getStageData("5"));

    tapOn(card);
    auto* expand = dynamic_cast<TransitionCardExpand*>(director->getRunningScene());
    ASSERT_NE(expand, nullptr);
    EXPECT_FLOAT_EQ(expand->getDuration(), 0.4f);
    auto* play = dynamic_cast<FestivalGameScene*>(expand->getInScene());
    ASSERT_NE(play, nullptr);
    // Twenty frames are a third of a second, short of the 0.4 the transition takes. The next
    // search allows 0.2 seconds more, enough to pass the end.
    runFrames(20);
    EXPECT_EQ(director->getRunningScene(), expand) << "still growing at a third of a second";
    // Compares pointers: the scene that ends up running must be the very one the transition was
    // showing, not a second play.
    EXPECT_EQ(runUntilRunning<FestivalGameScene>(0.2f), play);

    // This play came from the hub and not from openPlay(), so its floor is laid here. It is not
    // held in keptPlays either, so the test does not read it once the result is up.
    replaceStageByFloor(play->getLevel(), Vec2(520.0f, 300.0f));
    FestivalGameResultScene* result = playUntilResult(play);
    ASSERT_NE(result, nullptr);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    runFrames(1);
    auto* blurOff = dynamic_cast<TransitionCardBlurOff*>(director->getRunningScene());
    ASSERT_NE(blurOff, nullptr);
    EXPECT_FLOAT_EQ(blurOff->getDuration(), 1.0f);
    // These 60 frames bring the time to just over the stated duration of one second, and the
    // transition must still be running. The hub then has half a second more to appear.
    runFrames(60);
    EXPECT_EQ(director->getRunningScene(), blurOff) << "the card still flies after one second";

    auto* back = runUntilRunning<LevelSelectScene>(0.5f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getStageSelectLayer()->getMode(), LevelSelect::FESTIVAL_TABLE);
    ASSERT_NE(back->getPlayedStageCard(), nullptr);
    // The hub is a new scene, yet it has to come back in festival mode with the card of the stage
    // just played.
    EXPECT_EQ(back->getPlayedStageCard()->getStageData()->getRemoteInformation().stageId, "5");
}

TEST_F(FestivalGameSceneTest, TheResultAsksForNotificationsOnceItsMenuHasComeIn)
{
    // This changes the shared director, and TearDown restores the default platform for later
    // tests.
    director->setTargetPlatform(4);
    for (int stage = 0; stage < 3; ++stage) {
        LevelManager::getInstance()->setLevelCleared(stage::Information(0, stage));
    }
    FestivalGameResultScene* result = playUntilResult(openPlay(browse(), "5", true));
    ASSERT_NE(result, nullptr);
    // Looks only at the topmost popup, and the check for an empty list has to come first because
    // back() on an empty one is undefined.
    const auto asking = [] {
        const auto& open = PopupManager::getInstance()->getOpenPopups();
        return !open.empty() && dynamic_cast<NotificationConfirmPopup*>(open.back()) != nullptr;
    };
    EXPECT_FALSE(asking()) << "not while the menu comes in";
    // Waits at most 600 frames, ten seconds at 60 a second, and stops as soon as the prompt is up,
    // so the test does not depend on the exact length of the menu's entrance.
    for (int frame = 0; frame < 600 && !asking(); ++frame) {
        runFrames(1);
    }
    EXPECT_TRUE(asking());
}

} // namespace
