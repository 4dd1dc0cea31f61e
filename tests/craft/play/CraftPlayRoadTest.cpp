// User-stage plays from start to result through the engine's frames: the logs they
// publish, the clear image, the result scene's cards, its likes and favourites, and
// where leaving goes.
#include "craft/play/CraftGameResultScene.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftCloudMessages.h"
#include "craft/play/CraftPublishConfirmPopup.h"
#include "craft/play/CraftPublishRetryPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftStageLink.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "app/UserDefaultUtil.h"
#include "player/UserDataManager.h"
#include "select/standin/GameCenterLoginPopup.h"
#include "select/standin/SharePopup.h"
#include "ui/RoundButton.h"
#include "platform/scene/EventKeyboard.h"
#include "craft/play/CraftPlayMenuLayer.h"
#include "craft/play/CraftStageDetailPopup.h"
#include "game/scene/ResultMenuLayer.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "app/PopupManager.h"
#include "platform/base/Vector.h"
#include "platform/storage/Clock.h"
#include "platform/render/SpriteFrameCache.h"
#include "select/LevelSelectScene.h"
#include "select/standin/StageCraftManager.h"
#include "tests/game/scene/PlayFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>
#include <string>
#include <vector>

namespace {

const char* const STAGE_JSON = R"([{"type":0,"position":[568,100],"size":[1000,20],"rotation":0},)"
                               R"({"type":12,"position":[520,300]},{"type":13,"position":[520,130]}])";

class CraftPlayRoadTest : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        openWindow(640.0f);
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        platform::Clock::setTime(1800000000);
        StageCraftManager::destroyInstance();
        StageCraftManager::getInstance()->setServiceAvailable(true);
    }

    void TearDown() override
    {
        kept.clear();
        PopupManager::destroyInstance();
        StageCraftManager::destroyInstance();
        platform::Clock::useSystemClock();
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        PlayFixture::TearDown();
    }

    static constexpr const char* SHEETS[] = {"builder_play", "popup", "ui"};
    static std::string sheetPath(const char* sheet)
    {
        return std::filesystem::weakly_canonical(std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet + ".plist")
            .string();
    }

    // A cleared test play of the player's own stage, waiting for the publish answer.
    CraftPublishConfirmPopup* clearTestPlay()
    {
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
        UserDataManager::getInstance()->setId("me");
        stage::remote::Information own = record();
        own.stageId = "";
        own.status = stage::remote::PRIVATE;
        CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE, own);
        play->getLevel()->getEventListener()->onLevelFinished(true);
        runFrames(180);
        auto* popup = topPopup<CraftPublishConfirmPopup>();
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    template <typename T>
    static T* topPopup()
    {
        const auto& open = PopupManager::getInstance()->getOpenPopups();
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }

    static stage::remote::Information record(bool liked = false)
    {
        stage::remote::Information stage;
        stage.stageId = "s42";
        stage.status = stage::remote::PUBLISHED;
        stage.likeCount = 7;
        stage.liked = liked;
        stage.structure = STAGE_JSON;
        stage.author.userId = "builder";
        stage.author.name = "Bo";
        return stage;
    }

    CraftGameScene* openPlay(craft::source::Type source, Folder::Type folder = Folder::NEW,
                             const stage::remote::Information& stage = record())
    {
        CraftGameScene* scene = CraftGameScene::create(
            CraftGameSceneData::create(StageData::create(stage, stage::Index(0, 1)), folder, source, false));
        EXPECT_NE(scene, nullptr);
        kept.pushBack(scene);
        director->runWithScene(scene);
        runFrames(2);
        return scene;
    }

    // The stage's own report of a clear or a loss, then frames until the result runs.
    CraftGameResultScene* finishUntilResult(CraftGameScene* scene, bool cleared)
    {
        scene->getLevel()->getEventListener()->onLevelFinished(cleared);
        for (int frame = 0; frame < 400; ++frame) {
            runFrames(1);
            if (auto* result = dynamic_cast<CraftGameResultScene*>(director->getRunningScene())) {
                return result;
            }
        }
        ADD_FAILURE() << "no result scene";
        return nullptr;
    }

    std::vector<std::string> publishedLogs() const
    {
        std::vector<std::string> logs;
        for (const auto& message : javaSide->pushTopics().getPublishedMessages()) {
            logs.push_back(message.message);
        }
        return logs;
    }

    platform::Vector<platform::Scene*> kept;
};

TEST_F(CraftPlayRoadTest, AClearLogsOnceADayWritesTheClearImageAndOpensTheResult)
{
    const std::string challenge = R"({"stageId":"s42","type":"challenge"})";
    const std::string success = R"({"stageId":"s42","type":"success"})";
    CraftGameScene* play = openPlay(craft::source::STAGE_SELECT);
    EXPECT_EQ(play->getPlayState(), CraftGameScene::PLAYING);
    EXPECT_FALSE(play->getMenuLayer()->hasButton(GameMenuLayer::KEEP_COLOR));
    CraftGameResultScene* result = finishUntilResult(play, true);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(std::filesystem::exists(writableDir / "clearImage.png"));
    EXPECT_EQ(publishedLogs(), (std::vector<std::string>{challenge, success}));

    // The same day the same stage logs nothing again; the next day its challenge again.
    finishUntilResult(openPlay(craft::source::STAGE_SELECT), true);
    EXPECT_EQ(publishedLogs().size(), 2u);
    platform::Clock::advance(CraftCloudMessages::SECONDS_PER_DAY);
    openPlay(craft::source::STAGE_LINK, Folder::BASIC);
    EXPECT_EQ(publishedLogs().back(), challenge);
    EXPECT_EQ(publishedLogs().size(), 3u);
}

TEST_F(CraftPlayRoadTest, PublishingSignedInSavesCountsUploadsOffersTheShareThenTheHub)
{
    CraftPublishConfirmPopup* confirm = clearTestPlay();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getCloseButton(), nullptr);
    javaSide->gameServices().setConnected(false);
    confirm->getAllowButton()->activate();
    EXPECT_NE(topPopup<GameCenterLoginPopup>(), nullptr) << "only ALLOW asks for the sign-in";
    PopupManager::getInstance()->close(topPopup<GameCenterLoginPopup>());
    javaSide->gameServices().setConnected(true);
    const int published = UserDataManager::getInstance()->getPublishingStageCount();
    confirm->getAllowButton()->activate();
    runFrames(10);
    auto* share = topPopup<SharePopup>();
    ASSERT_NE(share, nullptr);
    const auto& saves = StageCraftManager::getInstance()->getSaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves.front().status, stage::remote::PUBLISHED);
    EXPECT_EQ(UserDataManager::getInstance()->getPublishingStageCount(), published + 1);
    const auto uploads = javaSide->objectStorage().getUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads.front().key, "users/me/stages/saved-1.png");
    EXPECT_EQ(share->getContent().getUrl(), CraftStageLink::url("saved-1"));
    EXPECT_EQ(share->getContent().getTags(), (std::vector<std::string>{"Plinkora", "Plinkora_Builder"}));
    share->reportShareResult(SharePopup::CLOSED);
    runFrames(40);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
}

TEST_F(CraftPlayRoadTest, PublishingAtTheLimitOrOnAFailureOpensItsPopup)
{
    javaSide->gameServices().setConnected(true);
    StageCraftManager::getInstance()->serveSavedStageId("");
    clearTestPlay()->getAllowButton()->activate();
    runFrames(10);
    auto* limit = topPopup<LimitCreateStagePopup>();
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->getDeleteButton(), nullptr) << "YES only";
    PopupManager::getInstance()->closeAll();

    StageCraftManager::getInstance()->setServiceAvailable(false);
    clearTestPlay()->getAllowButton()->activate();
    runFrames(10);
    auto* retry = topPopup<CraftPublishRetryPopup>();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->getCloseButton(), nullptr);
}

TEST_F(CraftPlayRoadTest, LeavingAnEditedTestPlayAsksToSaveAndDenyReturnsAfterAMoment)
{
    UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
    CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE);
    play->getData()->setEdited(true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
    view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
    runFrames(2);
    auto* confirm = topPopup<CraftSaveConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    confirm->getDenyButton()->activate();
    EXPECT_EQ(topPopup<CraftSaveConfirmPopup>(), nullptr);
    runFrames(6);
    EXPECT_EQ(director->getRunningScene(), play) << "the hub follows 0.2 s later";
    runFrames(40);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(director->getRunningScene()), nullptr);
    EXPECT_TRUE(StageCraftManager::getInstance()->getSaves().empty());
}

TEST_F(CraftPlayRoadTest, ATestPlayLogsNothingAndOffersTheSwitchButThePenOnlyForTwoCategories)
{
    CraftGameScene* play = openPlay(craft::source::TEST_PLAY, Folder::MYSTAGE);
    EXPECT_TRUE(play->getMenuLayer()->hasButton(GameMenuLayer::KEEP_COLOR));
    EXPECT_FALSE(play->getMenuLayer()->hasButton(GameMenuLayer::CRAFT)) << "the new player owns one category";
    play->getLevel()->getEventListener()->onLevelFinished(true);
    runFrames(180);
    EXPECT_TRUE(publishedLogs().empty());
    EXPECT_EQ(play->getPlayState(), CraftGameScene::FINISHED);
}

TEST_F(CraftPlayRoadTest, ResultLikesOnlyOnTheServicesYesAndTellsTheCatalogueOnLeaving)
{
    CraftGameResultScene* result = finishUntilResult(openPlay(craft::source::STAGE_SELECT), false);
    ASSERT_NE(result, nullptr);
    StageCraftManager::getInstance()->setServiceAvailable(false);
    result->requestLikeAPI(toggle::FIRST);
    runFrames(2);
    EXPECT_FALSE(result->isReviewChanged()) << "a refused like changes nothing";
    StageCraftManager::getInstance()->setServiceAvailable(true);
    result->requestLikeAPI(toggle::FIRST);
    result->requestLikeAPI(toggle::FIRST);
    runFrames(2);
    EXPECT_TRUE(result->isReviewChanged());
    const stage::remote::Information latest = result->getLatestStageInfo();
    EXPECT_TRUE(latest.liked);
    EXPECT_EQ(latest.likeCount, 8);

    result->requestFavAPI(toggle::FIRST);
    runFrames(2);
    result->requestFavAPI(toggle::SECOND);
    runFrames(2);
    EXPECT_FALSE(result->getLatestStageInfo().favourite) << "on then off is no change";

    result->onBackButtonTouched();
    runFrames(120);
    platform::Scene* running = director->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<LevelSelectScene*>(running), nullptr) << typeid(*running).name();
}

} // namespace
