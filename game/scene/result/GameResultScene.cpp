/*
 * Runs the result screen after a story play. Creation builds the screen from the scene data and
 * may disable the next button; the end of the enter transition saves the clear picture, and the
 * end of the menu animation brings coins, unlock popups and achievements. Touches then lead to
 * scene changes, replays, shares or a video ad. The first-clear flag in LevelManager is shared by
 * the menu animation and the interstitial callback: whichever takes it first also clears it.
 */
#include "game/scene/result/GameResultScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardBlurOff.h"
#include "app/transition/TransitionCardTearOff.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/bridge/ShareContent.h"
#include "core/scene/SceneManager.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/scene/result/ResultEventData.h"
#include "game/system/Level.h"
#include "menu/UnlockAreaPopup.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "pen/shop/PenCategoryPopup.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/AchievementUtil.h"
#include "service/share/ShareUtil.h"
#include "service/video/EveryplayManager.h"
#include "service/video/EveryplayService.h"
#include "service/video/EveryplayServiceRequest.h"
#include "service/video/EveryplayServiceResponse.h"
#include "ui/LevelCard.h"
#include "ui/effect/DropShadow.h"

#include <new>
#include <string>

namespace {

constexpr auto SHARE_SCREEN = analytics::screen::POPUP_SHARE_CLEAR_STAGE;
constexpr auto SHARE_TUTORIAL_SCREEN = analytics::screen::POPUP_SHARE_STARTING_PLINKORA;
constexpr int REPLAY_LIST_CONNECT_TIMEOUT = 1;

// The builder is a plain function pointer, so the lambdas given to it cannot capture anything.
// What a transition needs beyond duration and scene has to be set on its class beforehand.
zf::core::SceneTransitionData cardTransition(float duration,
                                             platform::TransitionScene* (*build)(float, platform::Scene*))
{
    return zf::core::SceneTransitionData(duration, build);
}

} // namespace

GameResultScene* GameResultScene::create(GameResultSceneData* data)
{
    auto* scene = new (std::nothrow) GameResultScene();
    // A failed nothrow allocation gives null, and the && keeps init from being called on it.
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithGameResultSceneData(data));
}

GameResultSceneData* GameResultScene::getData() const
{
    // The cast needs no check because create accepts nothing but a GameResultSceneData.
    return static_cast<GameResultSceneData*>(AbstractGameResultScene::getData());
}

bool GameResultScene::initWithGameResultSceneData(GameResultSceneData* data)
{
    if (!initWithResultSceneData(data)) {
        return false;
    }
    // Has to follow the base init, since it reads the scene data and uses the result menu without
    // a null check.
    disableNextButtonIfNeeded();
    return true;
}

ResultMenuLayer* GameResultScene::createResultMenuLayer()
{
    // The lambda holds a bare this, so the menu must not call back once the scene is gone.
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

// The next area matters only when the played stage is the last of its own. After the last stage of
// area 2, for example, the button is disabled if area 3 is not playable and canUnlock(2) is false;
// if either holds, it stays. Note that the two calls take different area numbers.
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
    if (getData()->isCompleted()) {
        // Made in the next frame, once the blurred background's temporary pictures are
        // drawn and freed; the scene is kept for it even if it leaves.
        retain();
        // The work makes two hops: the post-render task waits until rendering is done, then the
        // scheduler moves it to the engine thread. The release pairs with the retain above and
        // must stay the last step, as it may destroy the scene.
        platform::Renderer::getInstance()->addPostRenderTask([this] {
            platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread([this] {
                saveClearImage();
                release();
            });
        });
    }
}

void GameResultScene::saveClearImage()
{
    // The file name comes from the stage LevelManager holds as current, not from the scene data,
    // so it fits the picture as long as both mean the same stage.
    const std::string name = ImageUtil::getClearImageName(LevelManager::getInstance()->getCurrentStageInformation());
    if (platform::RenderTexture* picture = takeClearPicture()) {
        // The render texture reloads the cached texture of the file once it is written.
        picture->saveToFile(name, platform::Image::Format::PNG, true);
    }
}

// Tests and clears the flag in one step, so asking twice for the same clear gives true and then
// false. A play that did not complete the stage leaves the flag untouched.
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
    if (EveryplayManager::getInstance()->isSupported()) {
        fetchReplayVideoIds();
    }
    // When an interstitial is due, the flag is left for onInterstitialAdFinished, which can show
    // both gains in one animation. The order of the && matters: takeFirstClear clears the flag, so
    // it must not run before the interstitial test.
    if (!isInterstitialDue() && takeFirstClear()) {
        const int coins = UserDataManager::getInstance()->getCoin();
        // The balance is taken to hold the first-clear coins already, so the count starts below
        // it: with 57 coins the box runs from 47 to 57 and nothing is added.
        showCoinAnimation(coins - FIRST_CLEAR_COINS, FIRST_CLEAR_COINS, SlideInCoinBox::LIVELY, nullptr);
        if (shouldShowTutorialSharePopup()) {
            showTutorialSharePopup();
        }
    }
    openUnlockPopups();
    AchievementUtil::reportStageClear();
    AchievementUtil::reportAreaAllClear();
}

void GameResultScene::openUnlockPopups()
{
    ResultEventData* events = getData()->getEventData();
    PopupManager* popups = PopupManager::getInstance();
    // Just the first unlocked area gets a popup, and it is opened ahead of the pen categories. The
    // area list is cleared from the popup's callback, not here. The callback holds a bare pointer
    // to the event data, which the scene data retains.
    if (!events->getUnlockAreas().empty()) {
        if (UnlockAreaPopup* popup = UnlockAreaPopup::create(events->getUnlockAreas().front(),
                                                             [events](platform::Ref*) { events->clearArea(); })) {
            popups->open(popup, this);
        }
    }
    for (int category : events->getCategories()) {
        if (PenCategoryPopup* popup =
                PenCategoryPopup::create(PenCategoryPopup::ActionType::UNLOCK, category, nullptr)) {
            popups->open(popup, this);
        }
    }
}

void GameResultScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    // The first-clear coins belong to this visit: an interstitial that was not shown
    // lets them go unanimated rather than to a later result.
    const bool firstClear = takeFirstClear();
    // The cast gives null for a null node as well as for another kind of scene, so both leave here
    // without a bonus.
    if (!shown || dynamic_cast<GameResultScene*>(node) == nullptr) {
        return;
    }
    UserDataManager* player = UserDataManager::getInstance();
    const int before = player->getCoin();
    // randomCoinAmount returns a tier, not a number of coins; coinsOf turns it into 1 to 3 coins.
    const int bonus = CoinBonus::coinsOf(CoinBonus::randomCoinAmount());
    const int firstClearCoins = firstClear ? FIRST_CLEAR_COINS : 0;
    // With a balance of 57, a first clear and a bonus of 2, the box starts at 47 and gains 12,
    // ending at 59. That equals the balance after addCoin below, which adds the bonus alone
    // because the first-clear coins are already in it.
    showCoinAnimation(before - firstClearCoins, bonus + firstClearCoins, SlideInCoinBox::CALM, nullptr);
    player->addCoin(bonus);
    player->saveUserData();
}

void GameResultScene::onShowVideoAdFinished()
{
    AbstractGameResultScene::onShowVideoAdFinished();
    // Stage 200 itself counts, since the test includes the limit.
    if (LevelManager::getInstance()->getCurrentStageNumber() >= LATE_STAGE_NUMBER) {
        UserDefaultUtil::increment(user_default::CustomEvent::WATCH_VIDEO_AFTER200);
    }
}

void GameResultScene::backToLevelSelect()
{
    const stage::Index& index = getData()->getStageData()->getIndex();
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::BASIC, LevelSelect::STAGE_SELECT, stage::Index(index.area, index.stage)));
    if (hub == nullptr) {
        return;
    }
    // The image may still be running an action such as a fade, so it is stopped and made fully
    // opaque before the transition takes it over.
    if (getStageImage() != nullptr) {
        getStageImage()->stopAllActions();
        getStageImage()->setOpacity(255);
    }
    // Must come before replaceScene, because the builder lambda can pass on nothing but duration
    // and scene. The hub is created first so that its card can be handed over as well.
    TransitionCardBlurOff::setInfo(getBlurredBackground(), getStageImage(), hub->getPlayedStageCard());
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, cardTransition(HUB_TRANSITION_TIME, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardBlurOff::create(duration, scene));
        }));
}

void GameResultScene::retryLevel()
{
    // The retry count goes up by one each time: a play that carried 1 is retried with 2. nextLevel
    // starts again from 0.
    GameScene* play = GameScene::create(
        GameSceneData::create(getData()->getStageData(), getData()->getEventData()->getRetryCount() + 1));
    if (play == nullptr) {
        return;
    }
    // The rectangle is that of the new play's level, so the scene has to exist first, and it must
    // be set before replaceScene.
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
    // The next stage may lie in another area. If that area is not playable the touch does nothing,
    // which can happen with the button enabled, as disableNextButtonIfNeeded leaves it when
    // canUnlock is true.
    if (!LevelManager::getInstance()->isPlayable(next.area)) {
        return;
    }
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

void GameResultScene::fetchReplayVideoIds()
{
    const int number = LevelManager::getStageNumber(getData()->getStageData()->getStageInformation());
    EveryplayService::findVideoData(
        EveryplayServiceRequest::create(number, REPLAY_LIST_CONNECT_TIMEOUT),
        [](EveryplayServiceResponse* response) {
            // Success and failure both clear the stored ids, so once an answer has come
            // viewOtherReplay cannot pick a video left from an earlier stage.
            EveryplayManager::getInstance()->clearReplayVideoId();
            EveryplayManager::getInstance()->setReplayVideoId(response->getVideoIDs());
        },
        [](zf::core::ServiceFailureResponse*) { EveryplayManager::getInstance()->clearReplayVideoId(); }, this);
}

void GameResultScene::showReplay()
{
    EveryplayManager::getInstance()->showRecordedVideo([](bool uploaded) {
        if (uploaded) {
            AnalyticsUtil::sendEvent(analytics::event::share::video::EVERYPLAY);
        }
    });
}

void GameResultScene::viewOtherReplay()
{
    // An id of 0 is treated as no video and keeps the general feed; an id of 42 gives
    // "/videos/42". The id is passed as a string because VIDEO_PATH has a %s, while
    // STAGE_SHARE_TAG has a %d and takes the number.
    const int id = EveryplayManager::getInstance()->getRandomReplayVideoId();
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
    content.setText(LocalizedTemplate::localize(
        getData()->isCompleted() ? "SHARE_IMAGE_STAGE_CLEAR" : "SHARE_IMAGE_STAGE_PLAY", {number}));
    std::string stageTag;
    // Stage number 12 gives the tag "Plinkora_s12", sent along with the general hashtag.
    LocalizedTemplate::fill(STAGE_SHARE_TAG, {number}, stageTag);
    content.setTags({ShareUtil::SHARE_HASHTAG, stageTag});
    content.setUrl(ShareUtil::SHARE_SITE_URL);
    content.setLocalImage(ImageUtil::getRecentClearImageName());
    return content;
}

void GameResultScene::shareImage()
{
    AnalyticsUtil::sendScreen(SHARE_SCREEN, 0, "");
    // The result callback captures nothing and works through singletons and static helpers, so it
    // does not depend on this scene still being alive.
    ShareUtil::share(
        createShareContent(), createSharePreview(),
        [](SharePopup::ShareResult result) {
            // Any other result ends here, so neither the late-stage counter nor the analytics
            // event records it.
            if (result != SharePopup::HANDED_OVER) {
                return;
            }
            if (LevelManager::getInstance()->getCurrentStageNumber() >= LATE_STAGE_NUMBER) {
                // The counter is raised before the pen event runs; keep this order so that
                // whatever the event reads from it includes this share.
                UserDefaultUtil::increment(user_default::CustomEvent::SHARE_5_IN_A_DAY_AFTER200);
                UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_5_IN_A_DAY_AFTER_200);
            }
            AnalyticsUtil::sendEvent(analytics::event::play::SHARE_STAGE_CLEAR);
        },
        false);
}

bool GameResultScene::shouldShowTutorialSharePopup()
{
    const stage::Information played = getData()->getStageData()->getStageInformation();
    return getData()->isCompleted() && played.area == SHARE_TUTORIAL_AREA && played.stage == SHARE_TUTORIAL_STAGE;
}

void GameResultScene::showTutorialSharePopup()
{
    // Sharing goes on inside the callback because it needs the path of the saved picture. The
    // lambda captures no scene pointer, so it can run after the scene has been left.
    ImageUtil::saveStaticShareImage(
        SHARE_TUTORIAL_IMAGE_FRAME, [](platform::RenderTexture* texture, const std::string& path) {
            // A null texture means there is no picture to share, so no popup is opened.
            if (texture == nullptr) {
                return;
            }
            // The small frame is just the preview; the file that is shared comes from the large
            // one. If the frame is missing, the share still goes ahead with a null preview.
            platform::Sprite* preview = platform::Sprite::createWithSpriteFrameName(SHARE_TUTORIAL_PREVIEW_FRAME);
            if (preview != nullptr) {
                DropShadow::create(preview);
            }
            zf::core::ShareContent content;
            content.setText(LocalizeManager::getInstance()->localize("SHARE_IMAGE_START_GAME"));
            content.setTags({ShareUtil::SHARE_HASHTAG});
            content.setUrl(ShareUtil::SHARE_SITE_URL);
            content.setLocalImage(path);
            AnalyticsUtil::sendScreen(SHARE_TUTORIAL_SCREEN, 0, "");
            ShareUtil::share(
                content, preview,
                [](SharePopup::ShareResult result) {
                    if (result == SharePopup::HANDED_OVER) {
                        AnalyticsUtil::sendEvent(analytics::event::share::STARTING_PLINKORA);
                    }
                },
                false);
        });
}
