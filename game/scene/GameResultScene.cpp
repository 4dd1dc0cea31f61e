/*
 * Shows the result of a story stage and leads on from it to a retry, the next stage or the stage
 * selection. The base scene supplies the menus, and their choices are routed here to one method
 * each. Once the menu animation ends, first-clear coins are shown and unlock popups open; if an
 * interstitial is due, the coins wait for its answer instead. The first-clear flag, the current
 * stage and the coin balance live in shared managers that GameScene has already updated, so this
 * scene reads the state after the play.
 */
#include "game/scene/GameResultScene.h"

#include "app/AnalyticsUtil.h"
#include "app/LocalizedTemplate.h"
#include "app/PopupManager.h"
#include "app/TransitionCardBlurOff.h"
#include "app/TransitionCardTearOff.h"
#include "app/TransitionCardTurnOver.h"
#include "app/UserDefaultUtil.h"
#include "app/standin/EveryplayManager.h"
#include "core/SceneManager.h"
#include "core/bridge/ShareContent.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameResultSceneData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/ResultEventData.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "pen/PenCategoryPopup.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "player/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/standin/UnlockAreaPopup.h"
#include "ui/LevelCard.h"

#include <new>
#include <string>

namespace {

constexpr auto SHARE_SCREEN = static_cast<analytics::screen::Type>(19);
constexpr auto SHARE_TUTORIAL_SCREEN = static_cast<analytics::screen::Type>(23);

// The builder is a plain function pointer, so the lambdas passed in cannot capture anything. That
// is why cards and rectangles reach the transition classes through static setters, called before
// replaceScene().
zf::core::SceneTransitionData cardTransition(float duration, platform::TransitionScene* (*build)(float, platform::Scene*))
{
    return zf::core::SceneTransitionData(duration, build);
}

} // namespace

GameResultScene* GameResultScene::create(GameResultSceneData* data)
{
    auto* scene = new (std::nothrow) GameResultScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithGameResultSceneData(data));
}

GameResultSceneData* GameResultScene::getData() const
{
    // The downcast holds because create() and the initialiser accept nothing but
    // GameResultSceneData.
    return static_cast<GameResultSceneData*>(AbstractGameResultScene::getData());
}

bool GameResultScene::initWithGameResultSceneData(GameResultSceneData* data)
{
    if (!initWithResultSceneData(data)) {
        return false;
    }
    // Has to follow the base initialisation, since it needs both the scene data and the result
    // menu.
    disableNextButtonIfNeeded();
    return true;
}

ResultMenuLayer* GameResultScene::createResultMenuLayer()
{
    return ResultMenuLayer::create(game::STORY, getData()->getStageData(), getData()->isCompleted(),
                                   [this](ResultMenuLayer* menu, bool completed, ResultMenuLayer::Choice choice) {
                                       onResultMenuLayerButtonTouched(menu, completed, choice);
                                   });
}

void GameResultScene::onResultMenuLayerButtonTouched(ResultMenuLayer*, bool, ResultMenuLayer::Choice choice)
{
    switch (choice) {
    case ResultMenuLayer::RETRY:
        retryLevel();
        break;
    case ResultMenuLayer::REPLAY:
        showReplay();
        break;
    case ResultMenuLayer::SHARE_IMAGE:
        shareImage();
        break;
    case ResultMenuLayer::COIN:
        showVideoAd();
        break;
    case ResultMenuLayer::OTHER_PLAY:
        viewOtherReplay();
        break;
    case ResultMenuLayer::NEXT:
        nextLevel();
        break;
    default:
        break;
    }
}

void GameResultScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    if (button == GameMenuLayer::BACK) {
        backToLevelSelect();
    } else if (button == GameMenuLayer::RETRY) {
        retryLevel();
    }
}

// Takes NEXT away when it would lead nowhere: the finished stage is the last of its area, the
// following area is not playable and the unlock check fails too. A play that was not completed
// leaves the menu as it is.
bool GameResultScene::disableNextButtonIfNeeded()
{
    if (!getData()->isCompleted()) {
        return false;
    }
    const stage::Information played = getData()->getStageData()->getStageInformation();
    LevelManager* progress = LevelManager::getInstance();
    if (LevelManager::isLastLevelInArea(played) && !progress->isPlayable(played.area + 1) &&
        !progress->canUnlock(played.area)) {
        getResultMenu()->disable(ResultMenuLayer::NEXT);
        return true;
    }
    return false;
}

void GameResultScene::onEnterTransitionDidFinish()
{
    AbstractGameResultScene::onEnterTransitionDidFinish();
    // A failed play writes nothing, so a picture saved by an earlier clear of the stage is kept.
    if (getData()->isCompleted()) {
        saveClearImage();
    }
}

void GameResultScene::saveClearImage()
{
    // The file name follows the manager's current stage, not this scene's data. A new GameScene
    // changes that stage when it initialises, so the name has to be taken before nextLevel()
    // builds one.
    const std::string name = ImageUtil::getClearImageName(LevelManager::getInstance()->getCurrentStageInformation());
    if (platform::RenderTexture* picture =
            ImageUtil::createImageRenderTexture(getData()->getPlayedLevel(), getData()->getGraphType())) {
        // The render texture reloads the cached texture of the file once it is written.
        picture->saveToFile(name, platform::Image::Format::PNG, true);
    }
}

// Answers true once for each first clear, because asking also resets the flag. A play that was not
// completed returns before the reset and leaves the flag alone.
bool GameResultScene::takeFirstClear()
{
    LevelManager* progress = LevelManager::getInstance();
    if (!getData()->isCompleted() || !progress->isFirstClear()) {
        return false;
    }
    progress->setFirstClear(false);
    return true;
}

void GameResultScene::onResultMenuLayerAnimationDidFinished(ResultMenuLayer* menu)
{
    AbstractGameResultScene::onResultMenuLayerAnimationDidFinished(menu);
    // The recorder supports no device until the video service exists, so no other
    // players' replays are looked up.
    if (!isInterstitialDue() && takeFirstClear()) {
        const int coins = UserDataManager::getInstance()->getCoin();
        // GameScene added these coins when the stage was cleared, so the balance already holds
        // them. The animation starts that much lower and ends at the true balance.
        showCoinAnimation(coins - FIRST_CLEAR_COINS, FIRST_CLEAR_COINS, SlideInCoinBox::LIVELY, nullptr);
        if (shouldShowTutorialSharePopup()) {
            showTutorialSharePopup();
        }
    }
    openUnlockPopups();
}

void GameResultScene::openUnlockPopups()
{
    ResultEventData* events = getData()->getEventData();
    PopupManager* popups = PopupManager::getInstance();
    // Just the first unlocked area gets a popup, and its callback clears the area from the event
    // data.
    if (!events->getUnlockAreas().empty()) {
        if (UnlockAreaPopup* popup =
                UnlockAreaPopup::create(events->getUnlockAreas().front(), [events](platform::Ref*) { events->clearArea(); })) {
            popups->open(popup, this);
        }
    }
    // Every unlocked pen category gets a popup of its own, opened after the one for the area.
    for (int category : events->getCategories()) {
        if (PenCategoryPopup* popup = PenCategoryPopup::create(PenCategoryPopup::ActionType::UNLOCK, category, nullptr)) {
            popups->open(popup, this);
        }
    }
}

void GameResultScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    // The first-clear coins belong to this visit: an interstitial that was not shown
    // lets them go unanimated rather than to a later result.
    const bool firstClear = takeFirstClear();
    if (!shown || dynamic_cast<GameResultScene*>(node) == nullptr) {
        return;
    }
    UserDataManager* player = UserDataManager::getInstance();
    const int before = player->getCoin();
    // The draw gives a tier, not an amount: a draw of 9 is tier 2, which coinsOf() turns into 3
    // coins.
    const int bonus = CoinBonus::coinsOf(CoinBonus::randomCoinAmount());
    const int firstClearCoins = firstClear ? FIRST_CLEAR_COINS : 0;
    // The balance read above holds the first-clear coins but not yet the bonus. With a balance of
    // 50 and a bonus of 3, the animation ends at 53 and starts at 50 less any first-clear coins.
    // Adding the bonus before reading the balance would shift both ends.
    showCoinAnimation(before - firstClearCoins, bonus + firstClearCoins, SlideInCoinBox::CALM, nullptr);
    player->addCoin(bonus);
    player->saveUserData();
}

void GameResultScene::onShowVideoAdFinished()
{
    AbstractGameResultScene::onShowVideoAdFinished();
    // The limit is inclusive: a video watched on stage LATE_STAGE_NUMBER itself is counted.
    if (LevelManager::getInstance()->getCurrentStageNumber() >= LATE_STAGE_NUMBER) {
        UserDefaultUtil::increment(user_default::CustomEvent::WATCH_VIDEO_AFTER200);
    }
}

void GameResultScene::backToLevelSelect()
{
    const stage::Index& index = getData()->getStageData()->getIndex();
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::BASIC, LevelSelect::STAGE_SELECT, stage::Index(index.area, index.stage)));
    // Nothing on this scene has been changed up to here, so a failed creation leaves the result
    // usable.
    if (hub == nullptr) {
        return;
    }
    // The stage image may be caught in the middle of a fade; stopping it and restoring full
    // opacity gives the transition a solid card to start from.
    if (getStageImage() != nullptr) {
        getStageImage()->stopAllActions();
        getStageImage()->setOpacity(255);
    }
    TransitionCardBlurOff::setInfo(getBlurredBackground(), getStageImage(), hub->getPlayedStageCard());
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, cardTransition(HUB_TRANSITION_TIME, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardBlurOff::create(duration, scene));
        }));
}

void GameResultScene::retryLevel()
{
    // The count comes from the event data, where GameScene stored the retries of the play just
    // ended, so a third attempt following retry count 1 starts with 2.
    GameScene* play = GameScene::create(
        GameSceneData::create(getData()->getStageData(), getData()->getEventData()->getRetryCount() + 1));
    if (play == nullptr) {
        return;
    }
    // The rectangle is that of the new scene's level, which is why the scene has to be built
    // before the transition is set up.
    TransitionCardTearOff::setRect(play->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        play, cardTransition(PLAY_TRANSITION_TIME, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTearOff::create(duration, scene));
        }));
}

void GameResultScene::nextLevel()
{
    const stage::Information next =
        LevelManager::getNextStageInformation(getData()->getStageData()->getStageInformation());
    // The next stage may lie in another area; while that area is locked the touch has no effect.
    if (!LevelManager::getInstance()->isPlayable(next.area)) {
        return;
    }
    // A new stage begins with a retry count of 0, whatever the count was on this one.
    GameScene* play = GameScene::create(GameSceneData::create(StageData::create(next), 0));
    if (play == nullptr) {
        return;
    }
    TransitionCardTurnOver::setRect(play->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        play, cardTransition(PLAY_TRANSITION_TIME, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnOver::create(duration, scene));
        }));
}

void GameResultScene::showReplay()
{
    EveryplayManager::getInstance()->showRecordedVideo(nullptr);
}

void GameResultScene::viewOtherReplay()
{
    const long long id = EveryplayManager::getInstance()->getRandomReplayVideoId();
    // The feed is the fallback. An id of 0 stands for no replay found; any other id is written
    // into the video path and replaces the feed.
    std::string path = FEED_PATH;
    if (id != 0) {
        LocalizedTemplate::fill(VIDEO_PATH, {std::to_string(id)}, path);
    }
    EveryplayManager::getInstance()->showPlatformWithPath(path);
}

zf::core::ShareContent GameResultScene::createShareContent() const
{
    const int number = LevelManager::getStageNumber(getData()->getStageData()->getStageInformation());
    zf::core::ShareContent content;
    // Completed and failed plays use different texts, both filled with the stage number rather
    // than the area and stage pair.
    content.setText(LocalizedTemplate::localize(
        getData()->isCompleted() ? "SHARE_IMAGE_STAGE_CLEAR" : "SHARE_IMAGE_STAGE_PLAY", {number}));
    std::string stageTag;
    LocalizedTemplate::fill(STAGE_SHARE_TAG, {number}, stageTag);
    content.setTags({SHARE_TAG, stageTag});
    content.setLocalImage(ImageUtil::getRecentClearImageName());
    return content;
}

void GameResultScene::shareImage()
{
    // The share popup of the online services takes createShareContent() and
    // createSharePreview(); until it exists nothing is shared, so nothing is counted.
    AnalyticsUtil::sendScreen(SHARE_SCREEN, 0, "");
}

// Needs a completed play of one particular stage. As it is asked after takeFirstClear() succeeded,
// replaying that stage later does not bring the popup back.
bool GameResultScene::shouldShowTutorialSharePopup()
{
    const stage::Information played = getData()->getStageData()->getStageInformation();
    return getData()->isCompleted() && played.area == SHARE_TUTORIAL_AREA && played.stage == SHARE_TUTORIAL_STAGE;
}

void GameResultScene::showTutorialSharePopup()
{
    // The start picture is written for the share popup of the online services, which
    // does not exist yet.
    ImageUtil::saveStaticShareImage(SHARE_TUTORIAL_IMAGE_FRAME, [](platform::RenderTexture*, const std::string&) {
        AnalyticsUtil::sendScreen(SHARE_TUTORIAL_SCREEN, 0, "");
    });
}
