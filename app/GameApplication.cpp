/*
 * Drives the game from process start to each return from the background. The platform's start call
 * creates the application object and begins decoding the first pictures; launch then prepares the
 * window, runs setup and shows either the splash or a chosen story stage. Setup ends by connecting
 * to the game platform, whose callbacks go on to sync the user data and, where needed, log in. The
 * static flags are shared by these callbacks, which can arrive in differing order, so that login
 * and the first request for global info are not repeated.
 */
#include "app/GameApplication.h"

#include "craft/editor/EditorScene.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftUtil.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/AlertManager.h"
#include "app/popup/SaveFailedAlertLayer.h"
#include "app/title/SplashScene.h"
#include "app/title/SplashSceneData.h"
#include "app/title/TitleScene.h"
#include "app/title/TitleSceneData.h"
#include "core/bridge/GameDataManager.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/localize/LabelUtils.h"
#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "craft/service/CraftRequestRebuilder.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalDisplayData.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "pen/PenFactory.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/StartHook.h"
#include "platform/render/Image.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scheduler.h"
#include "player/data/UserDataManager.h"
#include "player/web/GameService.h"
#include "player/web/PlinkoraServiceFailureCache.h"
#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceGameGlobalInfoResponse.h"
#include "player/web/UserServiceManager.h"
#include "service/AchievementUtil.h"
#include "service/GamePlatformUtil.h"
#include "service/NotificationUtil.h"
#include "service/ads/AdManager.h"
#include "service/cloud/AWSUtil.h"
#include "service/status/StatusManager.h"
#include "service/video/EveryplayManager.h"

#include <algorithm>

namespace {

constexpr int LOG_DEBUG = 3;
constexpr int LOCALIZE_PROJECT = 4;
const std::string MUSIC_RESUME_KEY = "GameApplication::resumeMusic";

// The one application object; the engine drives it for the life of the process.
GameApplication* application = nullptr;

// Loaded by the set-up and kept for the life of the process.
constexpr sprite::Type START_UP_SHEETS[] = {sprite::COMMON, sprite::UI, sprite::PICTURE};
// Kept for the life of the process as well, but neither the splash nor the title shows
// them: they are decoded once the title is on screen, or when a frame of theirs is first
// looked up.
constexpr sprite::Type DEFERRED_START_UP_SHEETS[] = {sprite::FESTIVAL_COMMON, sprite::POPUP};

// Their pictures are decoded on worker threads while the GL context is being made.
void preloadFirstSheets()
{
    // This only starts the decoding; setup adds the start-up sheets as sprite frames later, when
    // the window is ready.
    std::vector<std::string> names = SplashSceneData::create()->getSpriteFramesFiles();
    for (sprite::Type type : START_UP_SHEETS) {
        names.push_back(sprite::plistNameFromType(type));
    }
    SpriteFrameManager::getInstance()->preloadSpriteFrames(names);
}

// The story stage's play as the hub starts it, its area opened.
GameScene* storyStagePlay(int stageNumber)
{
    const stage::Information stage = LevelManager::convertToStageInformationFromNumber(stageNumber);
    // The area is opened before the scene is created, since this start skips the hub that would
    // otherwise have done it.
    LevelManager::getInstance()->setPlayable(stage.area);
    return GameScene::create(GameSceneData::create(StageData::create(stage), 0));
}

} // namespace

// Set by login itself before the service is called, so it says that a login was begun, not that it
// succeeded.
bool GameApplication::isLoginFinished = false;
// Keeps onGamePlatformConnected from asking again; a return to the foreground asks regardless of
// it.
bool GameApplication::isGameGlobalInfoRequested = false;
int GameApplication::startStageNumber = 0;

extern "C" void platform_application_start(platform::JNIEnv*, platform::jobject)
{
    platform::AndroidLog::getInstance().write(LOG_DEBUG, "main", __func__);
    // A repeated start call in the same process keeps the existing object and does not preload
    // again. The object is never deleted, so it can also serve as a lasting target for the
    // scheduler.
    if (application == nullptr) {
        application = new GameApplication();
        preloadFirstSheets();
    }
}

GameApplication::~GameApplication() = default;

void GameApplication::initGLContextAttrs()
{
    platform::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    platform::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching()
{
    platform::Director* director = platform::Director::getInstance();
    // The runner gives the director its window, titled with the product name, before launch.
    if (platform::GLView* view = director->getOpenGLView()) {
        // The design size is set before setup and before the first scene, as scenes take their
        // layout from the window size.
        view->setDesignResolutionSize(WindowUtil::BASE_RESOLUTION.width, WindowUtil::BASE_RESOLUTION.height,
                                      platform::ResolutionPolicy::FIXED_WIDTH);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    zf::core::LabelUtils::registerDefaultLanguage(zf::core::Language::ENGLISH);
    zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH, "");
    platform::Image::setPVRImagesHavePremultipliedAlpha(true);

    // Has to come before the first scene is created, because that scene looks up sprite frames and
    // settings that setup loads.
    setup();

    PlinkoraScene* first = nullptr;
    if (startStageNumber != 0) {
        first = storyStagePlay(startStageNumber);
    } else {
        first = SplashScene::create(SplashSceneData::create());
    }
    // Without a first scene nothing is run and the launch reports failure.
    if (first == nullptr) {
        return false;
    }
    zf::core::SceneManager::getInstance()->run(first);
    return true;
}

bool GameApplication::startInStoryStage(int stageNumber)
{
    // Stage numbers count from 1, and the last stage is included. A rejected number leaves an
    // earlier choice in place. The accepted one is read once, in applicationDidFinishLaunching, so
    // this has to be called before that.
    if (stageNumber < 1 || stageNumber > LevelManager::getAllStageNum()) {
        return false;
    }
    startStageNumber = stageNumber;
    return true;
}

void GameApplication::setup()
{
    CraftRequestRebuilder::registerAll();
    // The defaults are registered ahead of the services below, some of which read settings; the
    // launch event, for one, reads the time of the last one sent.
    UserDefaultUtil::registerDefault();
    PenFactory::loadCategoryData();
    PenFactory::loadPenData();
    AWSUtil::configure();
    AdManager::getInstance()->initialize();
    AdManager::getInstance()->preloadInterstitial();
    StatusManager::getInstance()->download();
    SoundManager::getInstance()->initialize();
    // The SDK is started before the launch event on the next line goes through it.
    AnalyticsUtil::initializeSDK();
    AnalyticsUtil::sendEvent(analytics::event::launch::LAUNCHED);
    EveryplayManager::getInstance()->initialize();
    LocalizeManager::getInstance()->prepareForXRB(LOCALIZE_PROJECT, zf::core::Language::ENGLISH, nullptr);
    SpriteFrameManager* sheets = SpriteFrameManager::getInstance();
    const zf::core::Language::Type language = LocalizeManager::getInstance()->getLanguageType();
    // The logo sheets depend on the language, so they can only be requested after prepareForXRB.
    // They are requested ahead of the sheets below so that their decoding can go on while those
    // are added; addLocaledLogoSpriteFrames then picks them up.
    sheets->preloadSpriteFrames(sheets->getLocaledLogoPlistNames(language));
    for (sprite::Type type : START_UP_SHEETS) {
        sheets->addSpriteFrames(type);
    }
    for (sprite::Type type : DEFERRED_START_UP_SHEETS) {
        sheets->deferSpriteFrames(type);
    }
    sheets->addLocaledLogoSpriteFrames(language);
    // The local save is restored before the two callbacks below are registered, so that an
    // external change or a sync meets data that is already loaded.
    UserDataManager::getInstance()->restoreUserData();
    zf::core::GameDataManager::getInstance()->registerChangedExternallyCallback(onSaveDataChangedExternally);
    GamePlatformUtil::connect(onGamePlatformConnected);
}

void GameApplication::login()
{
    // Set before the call, so that a callback arriving while the login is under way does not start
    // another.
    isLoginFinished = true;
    UserServiceManager::getInstance()->login();
}

void GameApplication::loadGameGlobalInfo()
{
    // Marks the request as made, not as answered; if it fails, the next return to the foreground
    // asks again.
    isGameGlobalInfoRequested = true;
    GameService::download(
        ServiceGameGlobalInfoRequest::create(),
        [](ServiceGameGlobalInfoResponse* response) {
            // The display data may be null, when no festival is sent. It is handed on even then,
            // while the festival's sprite frames are added only for real data.
            FestivalManager::getInstance()->setDisplayData(response->getDisplayData());
            if (FestivalDisplayData* display = response->getDisplayData()) {
                SpriteFrameManager::getInstance()->addFestivalSpriteFrames(display->getFestivalId());
            }
        },
        nullptr);
}

void GameApplication::onSaveDataChangedExternally(const std::vector<std::string>& keys)
{
    // Other keys can change without touching the user data; only the save key leads to a reload.
    if (std::find(keys.begin(), keys.end(), UserDataManager::saveKey) == keys.end()) {
        return;
    }
    UserDataManager::getInstance()->restoreUserData();
    if (!isLoginFinished) {
        login();
    }
    platform::Scene* running = platform::Director::getInstance()->getRunningScene();
    // With no scene yet, the launch will still create its own first one, and a title already on
    // screen stays. Any other scene may show old data, so it is replaced by a fresh title.
    if (running == nullptr || dynamic_cast<TitleScene*>(running) != nullptr) {
        return;
    }
    if (TitleScene* title = TitleScene::create(TitleSceneData::create())) {
        zf::core::SceneManager::getInstance()->replaceScene(
            title, zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, 0.3f));
    }
}

void GameApplication::onGamePlatformConnected(bool connected)
{
    NotificationUtil::registerRemoteNotifications();
    // A return to the foreground may have asked already. The request is made whether or not the
    // connection succeeded.
    if (!isGameGlobalInfoRequested) {
        loadGameGlobalInfo();
    }
    if (!connected) {
        return;
    }
    // Resending and syncing are left out without a connection; no login is started from here in
    // that case.
    PlinkoraServiceFailureCache::sharedCache()->resendAllCachedRequests();
    UserDataManager::getInstance()->syncUserData(onUserDataSynced);
}

void GameApplication::onUserDataSynced(bool synced)
{
    // A true result needs nothing more here. A false one leads to the login, if none was begun,
    // and to reporting achievements from the data at hand.
    if (synced) {
        return;
    }
    if (!isLoginFinished) {
        login();
    }
    AchievementUtil::checkAchievementAreaAllClear();
    AchievementUtil::reportStageClear();
}

void GameApplication::applicationDidEnterBackground()
{
    platform::Director::getInstance()->stopAnimation();
    // A playing video ad keeps its sound. Otherwise the music is paused before the sound state is
    // stashed; the return undoes this in reverse, restoring first and resuming after.
    if (!AdManager::getInstance()->isVideoPlaying()) {
        SoundManager* sound = SoundManager::getInstance();
        sound->pauseBGM();
        sound->stash();
    }
    zf::core::SceneManager::getInstance()->onEnterBackground();
    NotificationUtil::registerLocalNotifications();
}

void GameApplication::applicationWillEnterForeground()
{
    platform::Director* director = platform::Director::getInstance();
    // The platform can report the foreground before the launch has run its first scene; there is
    // nothing to resume then.
    if (director->getRunningScene() == nullptr) {
        return;
    }
    // On the scheduler rather than the scene, so that a scene replaced within the delay
    // does not take the music's return with it. A playing video ad keeps the sound.
    if (!AdManager::getInstance()->isVideoPlaying()) {
        // Runs once, 0.1 seconds later. The application object is the target because it outlives
        // every scene.
        director->getScheduler()->schedule(
            [](float) {
                SoundManager* sound = SoundManager::getInstance();
                sound->restore();
                sound->resumeBGM();
            },
            application, 0.0f, 0, MUSIC_RESUME_DELAY, false, MUSIC_RESUME_KEY);
    }
    loadGameGlobalInfo();
    director->startAnimation();
    AnalyticsUtil::sendEvent(analytics::event::launch::LAUNCHED_FROM_BACKGROUND);
    StatusManager::getInstance()->download();
    // Without a connection the sync is skipped; onGamePlatformConnected makes up for it once the
    // platform connects.
    if (zf::core::GamePlatformManager::getInstance()->isConnected()) {
        UserDataManager::getInstance()->syncUserData(onUserDataSynced);
    }
    zf::core::SceneManager::getInstance()->onEnterForeground();
    // Comes last, after the scene has been told of the return, because it may start another scene.
    takeStageLink();
}

void GameApplication::applicationDidFailToSave()
{
    AlertManager::getInstance()->alert(SaveFailedAlertLayer::create());
}

void GameApplication::takeStageLink()
{
    auto* running = dynamic_cast<zf::core::Scene*>(platform::Director::getInstance()->getRunningScene());
    // The splash is about to replace itself with the title, so a stage opened now would be lost.
    if (running == nullptr || dynamic_cast<SplashScene*>(running) != nullptr) {
        return;
    }
    // The title counts as ready once it has tried to download the stage data, whether or not that
    // worked.
    if (auto* title = dynamic_cast<TitleScene*>(running); title != nullptr && !title->isTriedToDownloadStageData()) {
        return;
    }
    // A link never replaces a stage being built or test-played; it waits, still stored.
    if (dynamic_cast<EditorScene*>(running) != nullptr) {
        return;
    }
    if (auto* play = dynamic_cast<CraftGameScene*>(running);
        play != nullptr && play->getData()->getSourceType() == craft::source::TEST_PLAY) {
        return;
    }
    // An empty string means that no link is waiting. This method does not erase the stored id
    // itself.
    const std::string stageId = UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID);
    if (!stageId.empty()) {
        CraftUtil::tryToPlayCraftStageWithStageId(stageId, nullptr);
    }
}
