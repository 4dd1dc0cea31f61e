/*
 * Runs the play of one story stage, from the opening through menu interruptions to the result.
 * Initialisation makes the stage the current one in LevelManager, and later steps read it back
 * from there. A menu touch stops the stepping first, and each popup path has to start it again
 * unless the scene is left. When the level ends, progress and coins are settled, the result events
 * are kept, and the result scene is created from callbacks after the recording and clear image are
 * dealt with. _playState guards against touches after the end.
 */
#include "game/scene/GameScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardContract.h"
#include "app/transition/TransitionCardTearOff.h"
#include "core/scene/SceneManager.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultScene.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/scene/result/ResultEventData.h"
#include "game/system/Level.h"
#include "game/system/line/UserLineView.h"
#include "menu/settings/ShowTutorialPopup.h"
#include "pen/PenFactory.h"
#include "pen/trial/PenTrialData.h"
#include "pen/trial/PenTrialPopupProcedure.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/ads/AdManager.h"
#include "service/video/EveryplayManager.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr auto STAGE_SCREEN = static_cast<analytics::screen::Type>(27);

// The localised title template with up to two text placeholders, each the stage number.
std::string videoTitle(const std::string& key, const std::string& stageNumber)
{
    const std::string text = LocalizeManager::getInstance()->localize(key);
    std::vector<LocalizedTemplate::Argument> arguments {stageNumber, stageNumber};
    std::string filled;
    // Tries two arguments, then one, then none, until the filling succeeds. If all three tries
    // fail, the key itself becomes the title.
    while (!LocalizedTemplate::fill(text, arguments, filled)) {
        if (arguments.empty()) {
            return key;
        }
        arguments.pop_back();
    }
    return filled;
}

} // namespace

GameScene* GameScene::create(GameSceneData* data)
{
    auto* scene = new (std::nothrow) GameScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithGameSceneData(data));
}

GameScene::~GameScene()
{
    // Balances the retain taken in onLevelFinished(); a scene left before that still holds null
    // here.
    platform::safeRelease(_resultEvents);
}

GameSceneData* GameScene::getData() const
{
    return static_cast<GameSceneData*>(getSceneData());
}

bool GameScene::initWithGameSceneData(GameSceneData* data)
{
    if (!initWithSceneData(data)) {
        return false;
    }
    // Play counts, coins and results later ask LevelManager for the current stage, so it has to be
    // set before the play begins.
    LevelManager::getInstance()->setCurrentStageInformation(data->getStageInformation());
    if (getLevel()->hasNotAutoIntroductionTutorial()) {
        getMenuLayer()->enableHintButton();
    }
    setPenTrialStatuses();
    getLevel()->enableDrawer();
    return true;
}

// A running trial shows its counter and touches no statistics. Otherwise the two counters exclude
// each other: a scene with the offer raises the show count and resets the interval, and one
// without it does the reverse, so each measures an unbroken run of scenes.
void GameScene::setPenTrialStatuses()
{
    const PenTrialData* trial = getData()->getPenTrial();
    if (trial->isEnabled()) {
        getMenuLayer()->setPenTrialButton(trial->getCount());
        return;
    }
    if (PenTrialPopupProcedure::canShow()) {
        getMenuLayer()->setPenTrialButton(0);
        UserDefaultUtil::incrementShowCountForPenTrialButton();
        UserDefaultUtil::resetShowIntervalCountForPenTrialButton();
        return;
    }
    UserDefaultUtil::incrementShowIntervalCountForPenTrialButton();
    UserDefaultUtil::resetShowCountForPenTrialButton();
}

void GameScene::onEnterTransitionDidFinish()
{
    AbstractGameScene::onEnterTransitionDidFinish();
    // This counts the later plays of a trial. The play in which the trial was won is counted by
    // onVideoAdAnswered(), as the scene has already been entered by then.
    if (getData()->getPenTrial()->isEnabled()) {
        getLevel()->getLineDrawer()->setPen(PenFactory::create(UserDefaultUtil::getTrialPenIndex()));
        UserDefaultUtil::incrementPlayCountForPenTrial();
    }
    _playState = PLAYING;
    const stage::Information& stage = LevelManager::getInstance()->getCurrentStageInformation();
    UserDefaultUtil::updatePlayCount(stage);
    // Retries still raise the play count above, but send no screen event and ask for no further
    // video.
    if (!getData()->isRetry()) {
        AnalyticsUtil::sendScreen(STAGE_SCREEN, LevelManager::getStageNumber(stage), "");
        AdManager::getInstance()->preloadVideo();
    }
}

void GameScene::onExitTransitionDidStart()
{
    // Cancels a resume still waiting in resumeAfterPopup(), which would otherwise start the
    // stepping again on a scene being left.
    stopAllActions();
    AbstractGameScene::onExitTransitionDidStart();
}

void GameScene::startOpening()
{
    AbstractGameScene::startOpening();
    getLevel()->opening(getData()->getRetryCount(), this, true);
}

void GameScene::onOpeningDidFinish()
{
    pauseRecording();
}

void GameScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    AbstractGameScene::onInterstitialAdFinished(node, shown);
    // The opening follows whether the interstitial was shown or not, so a missing ad cannot hold
    // up the play.
    startOpening();
}

void GameScene::onFirstLineDrawingBegan()
{
    AbstractGameScene::onFirstLineDrawingBegan();
    // Hint and trial are offers for an untouched stage and go with the first line. disable() does
    // nothing for a button that is not there.
    getMenuLayer()->disable(GameMenuLayer::HINT);
    getMenuLayer()->disable(GameMenuLayer::PEN_TRIAL);
}

void GameScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    // Once the play has ended or is being left, further touches are dropped before they can stop
    // or restart anything.
    if (_playState == FINISHED) {
        return;
    }
    stopStepping();
    switch (button) {
    case GameMenuLayer::BACK:
        // The state changes before the recording is stopped, so a second touch cannot start
        // another scene change before the callback runs.
        _playState = FINISHED;
        stopRecording([this] { goBackToHub(); });
        break;
    case GameMenuLayer::RETRY:
        _playState = FINISHED;
        stopRecording([this] { retry(); });
        break;
    case GameMenuLayer::PEN_TRIAL:
        openPenTrialPopup();
        break;
    case GameMenuLayer::HINT:
        openHintPopup();
        break;
    case GameMenuLayer::GIVE_UP:
        doGameOver();
        break;
    default:
        // A button without a case here must not leave the play frozen, so the stop above is
        // undone.
        startStepping();
        break;
    }
}

void GameScene::goBackToHub()
{
    getMenuLayer()->setVisible(false);
    const stage::Information stage = getData()->getStageInformation();
    LevelSelectScene* hub = LevelSelectScene::create(
        LevelSelectSceneData::create(Folder::BASIC, LevelSelect::STAGE_SELECT, stage::Index(stage.area, stage.stage)));
    if (hub == nullptr) {
        return;
    }
    // The contracting card needs both ends, the level here and the stage card in the selection.
    // They are handed over statically because the builder lambda below cannot capture them.
    TransitionCardContract::setInfo(getLevel(), hub->getPlayedStageCard(), true);
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, zf::core::SceneTransitionData(BACK_TRANSITION_TIME, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardContract::create(duration, scene));
        }));
}

void GameScene::retry()
{
    // The same stage data goes into a new scene with the count raised by one: the first retry
    // carries 1, the second 2.
    GameScene* next = create(GameSceneData::create(getData()->getStageData(), getData()->getRetryCount() + 1));
    if (next == nullptr) {
        return;
    }
    TransitionCardTearOff::setRect(next->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        next, zf::core::SceneTransitionData(RETRY_TRANSITION_TIME, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTearOff::create(duration, scene));
        }));
}

void GameScene::openHintPopup()
{
    // Either answer starts the stepping again; YES first removes the hint button and shows the
    // tutorial.
    ShowTutorialPopup* popup = ShowTutorialPopup::create([this](ShowTutorialPopup::Choice choice) {
        if (choice == ShowTutorialPopup::YES) {
            getMenuLayer()->disable(GameMenuLayer::HINT);
            getLevel()->showTutorial();
        }
        startStepping();
    });
    if (popup == nullptr) {
        startStepping();
        return;
    }
    PopupManager::getInstance()->open(popup, this);
}

void GameScene::openPenTrialPopup()
{
    // Recording pauses along with the stepping, so both have to be resumed on every way out: after
    // a refusal, a failed video or a popup that did not open.
    EveryplayManager::getInstance()->pauseRecording();
    const bool opened = PenTrialPopupProcedure::process(
        getData()->getTrialPenCategories(), UserDataManager::getInstance()->getPenIndex(),
        [this](PenTrialPopup*, const Pen& pen, PenTrialPopup::Choice choice) {
            if (choice == PenTrialPopup::TRY) {
                showVideoAd(pen);
            } else {
                resumeAfterPopup();
            }
        });
    // Without the offer the play must not stay frozen.
    if (!opened) {
        resumeAfterPopup();
    }
}

void GameScene::showVideoAd(const Pen& pen)
{
    // The scene stays alive until the answer, or until the ads drop the waiting callback.
    retain();
    // The retain above is given back by the deleter when the last copy of the pointer goes. A
    // shared pointer lets copies of the callback share that one retain, and the pen is captured by
    // value because the reference may not outlive the popup.
    const std::shared_ptr<GameScene> self(this, [](GameScene* scene) { scene->release(); });
    AdManager::getInstance()->showVideo([self, pen](bool watched) { self->onVideoAdAnswered(pen, watched); });
}

void GameScene::onVideoAdAnswered(const Pen& pen, bool watched)
{
    // Being retained does not mean being on screen: the player may have left while the video ran,
    // and then the answer is ignored.
    if (!isRunning()) {
        return;
    }
    if (!watched) {
        ErrorPopup* error =
            ErrorPopup::create(ErrorPopup::VIDEO_AD, [this](ErrorPopup*, ErrorPopup::Choice) { resumeAfterPopup(); });
        // Without an error popup nobody would press its button, so the play resumes directly.
        if (error == nullptr) {
            resumeAfterPopup();
            return;
        }
        PopupManager::getInstance()->open(error, nullptr);
        return;
    }
    getLevel()->getLineDrawer()->setPen(pen);
    getLevel()->changeFeather(pen.getIndex(), getData()->getRetryCount());
    UserDefaultUtil::setTrialPen(pen.getIndex());
    // The count is reset and then raised for the play under way, and the button is updated last
    // because its number is TRIAL_BUTTON_BASE minus that new count.
    UserDefaultUtil::resetCountForPenTrial();
    UserDefaultUtil::incrementPlayCountForPenTrial();
    UserDefaultUtil::resetShowIntervalCountForPenTrialButton();
    UserDefaultUtil::resetShowCountForPenTrialButton();
    getMenuLayer()->setPenTrialButton(TRIAL_BUTTON_BASE - UserDefaultUtil::getCountForPenTrial());
    EveryplayManager::getInstance()->resumeRecording();
    startStepping();
}

void GameScene::resumeAfterPopup()
{
    // Resumes after a short delay, run as an action of the scene so that leaving the scene can
    // cancel it.
    runAction(
        platform::Sequence::create(platform::DelayTime::create(POPUP_RESUME_DELAY), platform::CallFunc::create([this] {
                                       EveryplayManager::getInstance()->resumeRecording();
                                       startStepping();
                                   })));
}

void GameScene::onLevelFinished(bool cleared)
{
    // Past this point coins, streak and result events are settled, so a play already finished must
    // not come through again.
    if (isFinished()) {
        return;
    }
    getMenuLayer()->disable(GameMenuLayer::HINT);
    getLevel()->removeTutorial();
    _playState = FINISHED;

    LevelManager* progress = LevelManager::getInstance();
    const int stageNumber = progress->getCurrentStageNumber();
    const bool lateStage = stageNumber >= LATE_STAGE_NUMBER;
    const auto streak = user_default::CustomEvent::CLEAR3INAROW_AFTER200;
    // The streak covers late stages alone. A clear raises it and a failure resets it while it is
    // below CLEAR_STREAK_KEPT; once that value is reached, failures no longer take it away.
    if (cleared) {
        if (lateStage) {
            UserDefaultUtil::increment(streak);
        }
        // Asked before the stage is marked as cleared, so a repeated clear earns no first-clear
        // coins.
        if (!progress->isLevelCleared(progress->getCurrentStageInformation())) {
            executeFirstClearProcess();
        }
    } else if (lateStage && UserDefaultUtil::getCount(streak) < CLEAR_STREAK_KEPT) {
        UserDefaultUtil::resetCount(streak);
    }
    // Retained as a member because the callbacks below read it later, when an object without an
    // owner could be gone.
    platform::assignRetained(_resultEvents, ResultEventData::create(cleared, getData()->getRetryCount()));

    const std::string numberText = std::to_string(stageNumber);
    setVideoTitle(numberText, cleared);
    EveryplayManager::getInstance()->setStageNo(numberText);

    // Two steps lie between here and the result: finish() hands back the outcome, and the inner
    // function builds the scene when goResultAfterClearImage() calls it.
    finish(cleared, [this](bool finishedCleared) {
        goResultAfterClearImage([this, finishedCleared] {
            return GameResultScene::create(GameResultSceneData::create(
                getLevel(), getGraphPaper()->getType(), getData()->getStageData(), finishedCleared, _resultEvents));
        });
    });
}

void GameScene::executeFirstClearProcess()
{
    LevelManager* progress = LevelManager::getInstance();
    // The flag is a message to the result scene, which takes it once to animate the coins added
    // here.
    progress->setFirstClear(true);
    UserDataManager* data = UserDataManager::getInstance();
    // The coins and the clear go into one save, so neither can be kept without the other.
    data->addCoin(FIRST_CLEAR_COINS);
    progress->setLevelCleared(progress->getCurrentStageInformation());
}

void GameScene::setVideoTitle(const std::string& stageNumber, bool cleared)
{
    EveryplayManager::getInstance()->setVideoTitle(
        videoTitle(cleared ? "SHARE_VIDEO_STAGE_CLEAR" : "SHARE_VIDEO_STAGE_GAMEOVER", stageNumber));
}
