// The start-up callbacks and the background and foreground handlers of the application,
// in the process with the desktop Java side, on the game's own scenes.
#include "app/GameApplication.h"
#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/SaveFailedAlertLayer.h"
#include "app/title/SplashScene.h"
#include "app/title/SplashSceneData.h"
#include "app/title/TitleScene.h"
#include "app/title/TitleSceneData.h"
#include "core/scene/SceneManager.h"
#include "platform/bridge/StartHook.h"
#include "platform/scene/Application.h"
#include "player/data/UserDataManager.h"
#include "player/web/PlinkoraRequest.h"
#include "player/web/PlinkoraServiceFailureCache.h"
#include "player/web/ServiceUserLoginRequest.h"
#include "service/ads/AdManager.h"
#include "tests/app/GameSceneFixture.h"
#include "tests/app/PopupSceneFixture.h"
#include "tests/support/ScratchPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

constexpr const char* GAME_SERVICES = "google/GooglePlayGameServicesUtils";
constexpr const char* SOUND = "sound/CricketSoundManager";
// No web service answers here: every request fails at once.
constexpr const char* REFUSING_DOMAIN = "https://127.0.0.1:1/";

class GameApplicationTest : public GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        savedDomain = PlinkoraRequest::API_DOMAIN;
        PlinkoraRequest::API_DOMAIN = REFUSING_DOMAIN;
        platform_application_start(nullptr, nullptr);
        application = platform::Application::getInstance();
        ASSERT_NE(application, nullptr);
        GameApplication::isLoginFinished = false;
        GameApplication::isGameGlobalInfoRequested = false;
        SoundManager::getInstance()->initialize();
        // Made before the log starts: its making talks to the saved-games service too.
        UserDataManager::getInstance();
        standIns.registry().clearLog();
    }
    void TearDown() override
    {
        PlinkoraRequest::API_DOMAIN = savedDomain;
        GameSceneFixture::TearDown();
    }

    // Runs the scene at once, without a transition.
    template <typename T>
    T* runScene(T* scene)
    {
        zf::core::SceneManager::getInstance()->run(scene);
        step(1);
        return scene;
    }
    TitleScene* runTitle() { return runScene(TitleScene::create(TitleSceneData::create())); }

    // Calls of one method of a Java class.
    int callCount(const std::string& className, const std::string& method)
    {
        int count = 0;
        for (const std::string& call : callsTo(className)) {
            count += call.compare(0, method.size() + 1, method + "(") == 0;
        }
        return count;
    }
    int restores() { return callCount(GAME_SERVICES, "loadData"); }
    int syncs() { return callCount(GAME_SERVICES, "syncData"); }

    // The music playing, as the start of a session leaves it.
    void playMusic()
    {
        SoundManager::getInstance()->playBGM(Sound::BGM::MAIN);
        ASSERT_TRUE(SoundManager::getInstance()->isBGMPlaying());
    }
    // A reward video that does not end while the test runs.
    void startVideoAd()
    {
        standIns.ads().setVideoAnswer(platform::ScriptedAnswer<int>::never());
        AdManager::getInstance()->showVideo([](bool) {});
        ASSERT_TRUE(AdManager::getInstance()->isVideoPlaying());
    }

    platform::Application* application = nullptr;
    std::string savedDomain;
};

TEST_F(GameApplicationTest, ASaveChangedOnAnotherDeviceRestoresOnceAndLeadsBackToTheTitle)
{
    PopupTestScene* hub = runScene(PopupTestScene::create());
    GameApplication::onSaveDataChangedExternally({"other"});
    step(30);
    EXPECT_EQ(restores(), 0);
    EXPECT_FALSE(GameApplication::isLoginFinished);
    EXPECT_EQ(director->getRunningScene(), hub) << "another slot changes nothing";

    GameApplication::onSaveDataChangedExternally({"other", UserDataManager::saveKey, UserDataManager::saveKey});
    EXPECT_EQ(restores(), 1);
    EXPECT_TRUE(GameApplication::isLoginFinished);
    // A 0.3 s cross-fade into a new title.
    stepSeconds(0.2f);
    EXPECT_EQ(dynamic_cast<TitleScene*>(director->getRunningScene()), nullptr);
    stepSeconds(0.2f);
    auto* title = dynamic_cast<TitleScene*>(director->getRunningScene());
    ASSERT_NE(title, nullptr);

    // On the title the save is restored again, and the title stays.
    GameApplication::onSaveDataChangedExternally({UserDataManager::saveKey});
    stepSeconds(0.5f);
    EXPECT_EQ(restores(), 2);
    EXPECT_EQ(director->getRunningScene(), title);
}

TEST_F(GameApplicationTest, APlatformConnectionResendsAndSyncsOnlyWhenConnected)
{
    // A request waits in the failure cache; a resend for another player drops it unsent.
    standIns.gameServices().setPlayerId("player-2");
    ServiceUserLoginRequest* waiting = ServiceUserLoginRequest::create("Ann", "en", "JP");
    waiting->setCacheIfFailed(true);
    PlinkoraServiceFailureCache* cache = PlinkoraServiceFailureCache::sharedCache();
    cache->cache(waiting);
    ASSERT_EQ(cache->load().size(), 1u);

    GameApplication::onGamePlatformConnected(false);
    EXPECT_TRUE(GameApplication::isGameGlobalInfoRequested) << "asked for even without a connection";
    EXPECT_EQ(cache->load().size(), 1u) << "not resent";
    EXPECT_EQ(syncs(), 0);

    standIns.gameServices().setPlayerId("player-1");
    standIns.registry().clearLog();
    GameApplication::onGamePlatformConnected(true);
    // The resend asks whose request it holds, then the save is synced.
    EXPECT_THAT(callsTo(GAME_SERVICES), ElementsAre("getId()", "syncData(\"user_data_key\")"));
    standIns.gameServices().setPlayerId("player-2");
    EXPECT_TRUE(cache->load().empty()) << "resent";
}

TEST_F(GameApplicationTest, ASaveThatCannotBeWrittenShowsTheNoticeAndReachesTheDiskLater)
{
    // The write failure is injected: a file stands where the folder's parent should be.
    const std::filesystem::path scratch = scratchPathForTest("save_failed_notice");
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::filesystem::path blocked = scratch / "blocked";
    std::ofstream(blocked) << "file";
    standIns.hooks().savingFailed = &platform::Application::reportFailedSave;
    standIns.gameServices().setStorageFolder((blocked / "saved_games").string());
    PopupTestScene* hub = runScene(PopupTestScene::create());
    UserDataManager::getInstance()->addCoin(5);
    UserDataManager::getInstance()->saveUserData();
    step(2);
    const SaveFailedAlertLayer* notice = nullptr;
    for (platform::Node* child : hub->getChildren()) {
        notice = notice != nullptr ? notice : dynamic_cast<SaveFailedAlertLayer*>(child);
    }
    ASSERT_NE(notice, nullptr) << "the player is told";

    std::filesystem::remove(blocked);
    standIns.advanceTime(platform::GameServicesStandIn::WRITE_RETRY_SECONDS);
    standIns.waitForJavaThread();
    std::ifstream file(blocked / "saved_games" / UserDataManager::saveKey, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, standIns.gameServices().getSavedData(UserDataManager::saveKey).value_or("none"));
}

TEST_F(GameApplicationTest, AFailedSyncLogsInOnce)
{
    GameApplication::onUserDataSynced(true);
    EXPECT_FALSE(GameApplication::isLoginFinished);
    GameApplication::onUserDataSynced(false);
    EXPECT_TRUE(GameApplication::isLoginFinished);
}

TEST_F(GameApplicationTest, BackgroundAndForegroundLeaveTheMusicOfAPlayingVideoAdAlone)
{
    runScene(PopupTestScene::create());
    playMusic();
    // Paused by a background without the ad, the music stays paused by a return during one.
    application->applicationDidEnterBackground();
    EXPECT_FALSE(SoundManager::getInstance()->isBGMPlaying());
    startVideoAd();
    application->applicationWillEnterForeground();
    stepSeconds(0.5f);
    EXPECT_FALSE(SoundManager::getInstance()->isBGMPlaying());
    EXPECT_EQ(callCount(SOUND, "resumeBGM"), 0);

    // Playing during the ad (the ad stopped it; its own sound plays on), it is not paused by a background.
    playMusic();
    standIns.registry().clearLog();
    application->applicationDidEnterBackground();
    EXPECT_TRUE(SoundManager::getInstance()->isBGMPlaying());
    EXPECT_EQ(callCount(SOUND, "pauseBGM"), 0);
}

TEST_F(GameApplicationTest, TheMusicComesBackAfterATenthOfASecondAlsoWhenTheSceneChanges)
{
    runScene(PopupTestScene::create());
    playMusic();
    application->applicationDidEnterBackground();
    EXPECT_FALSE(SoundManager::getInstance()->isBGMPlaying());
    application->applicationWillEnterForeground();
    step(2);
    EXPECT_FALSE(SoundManager::getInstance()->isBGMPlaying()) << "not before 0.1 s";
    runScene(PopupTestScene::create());
    stepSeconds(0.2f);
    EXPECT_TRUE(SoundManager::getInstance()->isBGMPlaying());
    EXPECT_EQ(callCount(SOUND, "resumeBGM"), 1);
}

TEST_F(GameApplicationTest, ForegroundAsksForTheGlobalInformationAndSyncsWhenSignedIn)
{
    runScene(PopupTestScene::create());
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        standIns.gameServices().setConnected(connected);
        GameApplication::isGameGlobalInfoRequested = false;
        standIns.registry().clearLog();
        application->applicationDidEnterBackground();
        application->applicationWillEnterForeground();
        EXPECT_TRUE(GameApplication::isGameGlobalInfoRequested);
        EXPECT_EQ(syncs(), connected ? 1 : 0);
    }
}

// A stage link waits for a screen past the splash and a title that has not acted on a tap.
TEST_F(GameApplicationTest, ForegroundTakesAStoredStageLinkOnlyPastTheSplashAndTheUnreadyTitle)
{
    const auto foregroundWithLink = [this] {
        UserDefaultUtil::setStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID, "stage-1");
        application->applicationDidEnterBackground();
        application->applicationWillEnterForeground();
        return UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID);
    };
    runScene(SplashScene::create(SplashSceneData::create()));
    EXPECT_EQ(foregroundWithLink(), "stage-1") << "on the splash";

    TitleScene* title = runTitle();
    EXPECT_EQ(foregroundWithLink(), "stage-1") << "on a title before a tap";
    // The title takes a link itself on the tap after its opening, which a first tap cuts short.
    stepSeconds(TitleScene::OPENING_DELAY + 0.1f);
    title->onScreenTouched(nullptr, nullptr);
    title->onScreenTouched(nullptr, nullptr);
    ASSERT_TRUE(title->isTriedToDownloadStageData());
    EXPECT_EQ(foregroundWithLink(), "") << "on a title after its tap";

    runScene(PopupTestScene::create());
    EXPECT_EQ(foregroundWithLink(), "") << "on another screen";

    zf::core::SceneManager::getInstance()->replaceScene(
        PopupTestScene::create(), zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, 0.3f));
    step(2);
    EXPECT_EQ(foregroundWithLink(), "stage-1") << "while a transition plays";
}

} // namespace
