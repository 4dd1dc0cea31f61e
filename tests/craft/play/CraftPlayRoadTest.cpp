// User-stage plays from start to result through the engine's frames: the logs they
// publish, the clear image, the result scene's cards, its likes and favourites, and
// where leaving goes.
#include "craft/play/CraftGameResultScene.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftCloudMessages.h"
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
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(builderSheet()));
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
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(builderSheet());
        PlayFixture::TearDown();
    }

    static std::string builderSheet()
    {
        return std::filesystem::weakly_canonical(std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/builder_play.plist")
            .string();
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
