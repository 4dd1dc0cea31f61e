/*
 * Runs one festival play from the entry transition to the result scene. The end of the ad step
 * starts the opening, and the end of the level settles the clear state, records the clear, pays a
 * due reward and then opens the result. The play state links these steps: once it is FINISHED,
 * later level ends and menu touches are ignored. The clear state and the retained reward are
 * settled first, because the result scene is built from them afterwards. Retry and back leave
 * without passing through the result.
 */
#include "festival/scene/FestivalGameScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/transition/TransitionCardContract.h"
#include "app/transition/TransitionCardTearOff.h"
#include "core/scene/SceneManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalName.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalPresentData.h"
#include "festival/scene/FestivalGameResultScene.h"
#include "festival/scene/FestivalGameResultSceneData.h"
#include "festival/scene/FestivalGameSceneData.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "player/data/UserDataManager.h"
#include "player/present/ItemPack.h"
#include "player/present/ItemPackCoin.h"
#include "player/present/ItemPackPen.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/video/EveryplayManager.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"

#include <new>

namespace {
constexpr auto FESTIVAL_STAGE_SCREEN = analytics::screen::FESTIVAL_STAGE;

// The transition class is a template argument, so the lambda needs no capture, and the cast to the
// common base lets both card transitions share one factory.
template <typename Transition>
zf::core::SceneTransitionData cardTransition(float duration)
{
    return zf::core::SceneTransitionData(duration, [](float seconds, platform::Scene* scene) {
        return static_cast<platform::TransitionScene*>(Transition::create(seconds, scene));
    });
}
} // namespace

FestivalGameScene* FestivalGameScene::create(FestivalGameSceneData* data)
{
    // A failed allocation gives null here, and the && below then skips the init call.
    auto* scene = new (std::nothrow) FestivalGameScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithFestivalSceneData(data));
}

FestivalGameScene::~FestivalGameScene()
{
    // Balances the retain taken in onLevelFinished; the pointer is still null when no reward was
    // due.
    platform::safeRelease(_reward);
}

FestivalGameSceneData* FestivalGameScene::getData() const
{
    // The unchecked cast holds because create() is the only way to make this scene and it accepts
    // no other data type.
    return static_cast<FestivalGameSceneData*>(getSceneData());
}

bool FestivalGameScene::initWithFestivalSceneData(FestivalGameSceneData* data)
{
    // The order matters: the null test guards getGraphType(), and the base is set up from the data
    // before its grid paper is replaced.
    if (data == nullptr || !initWithSceneData(data) || !replaceGraphPaper(data->getGraphType())) {
        return false;
    }
    getLevel()->enableDrawer();
    return true;
}

const std::string& FestivalGameScene::stageId() const
{
    return getData()->getStageData()->getRemoteInformation().stageId;
}

bool FestivalGameScene::isCompleted() const
{
    // False until onLevelFinished has settled a clear; NOT_FINISHED and FAILED both count as not
    // completed.
    return _clearState == festival::stage::CLEARED_AGAIN || _clearState == festival::stage::FIRST_CLEAR;
}

void FestivalGameScene::onEnterTransitionDidFinish()
{
    AbstractGameScene::onEnterTransitionDidFinish();
    _playState = PLAYING;
    FestivalPackData* pack = getData()->getPackData();
    // An empty stage id skips the screen report, while the start event below is sent either way.
    if (!stageId().empty()) {
        AnalyticsUtil::sendScreen(FESTIVAL_STAGE_SCREEN, pack->getFestivalId(), stageId());
    }
    // The last value tells whether the stage was already cleared before this play, as nothing has
    // been recorded yet.
    AnalyticsUtil::sendEvent(analytics::event::festival::START, pack->getFestivalId(), stageId(),
                             FestivalManager::isClear(pack, stageId()));
}

void FestivalGameScene::onExitTransitionDidStart()
{
    stopAllActions();
    AbstractGameScene::onExitTransitionDidStart();
}

void FestivalGameScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    AbstractGameScene::onInterstitialAdFinished(node, shown);
    // The opening starts whether or not an ad was shown.
    startOpening();
}

void FestivalGameScene::onOpeningDidFinish()
{
    pauseRecording();
}

ItemPack* FestivalGameScene::getReceivableItemPack() const
{
    // Needs the clear state already set and the clear already recorded, since the cleared count is
    // read from FestivalManager. With two rewards due, only the second one's item pack is
    // returned.
    if (_clearState != festival::stage::FIRST_CLEAR) {
        return nullptr;
    }
    FestivalPackData* pack = getData()->getPackData();
    const platform::Vector<FestivalPresentData*> due =
        pack->getReceivablePresents(FestivalManager::getClearedCount(pack));
    return due.empty() ? nullptr : due.back()->getItemPack();
}

void FestivalGameScene::giveItemPack(ItemPack* itemPack)
{
    UserDataManager* player = UserDataManager::getInstance();
    // A null pack fails both casts and changes nothing, so callers may pass the reward unchecked.
    // Other kinds of pack are ignored too.
    if (auto* coins = dynamic_cast<ItemPackCoin*>(itemPack)) {
        player->addCoin(coins->getAmount());
    } else if (auto* pen = dynamic_cast<ItemPackPen*>(itemPack)) {
        player->setAvailable(pen->getCategory());
    }
}

void FestivalGameScene::onLevelFinished(bool cleared)
{
    // A second end of the same play stops here, so a reward cannot be paid twice. Retry and back
    // set FINISHED as well, which keeps a late level end from counting.
    if (isFinished()) {
        return;
    }
    _playState = FINISHED;
    FestivalPackData* pack = getData()->getPackData();
    const int festivalId = pack->getFestivalId();
    if (!cleared) {
        _clearState = festival::stage::FAILED;
    } else {
        // Must be read before recordClear, after which this stage would already count as cleared.
        _clearState =
            FestivalManager::isClear(pack, stageId()) ? festival::stage::CLEARED_AGAIN : festival::stage::FIRST_CLEAR;
        // The clear and its reward go into one save, so neither is kept without the other.
        if (FestivalManager::recordClear(pack, stageId())) {
            // getReceivableItemPack looks at the state set above and gives null for a repeated
            // clear. The reward is retained because the result scene is created later, in a
            // callback.
            platform::assignRetained(_reward, getReceivableItemPack());
            giveItemPack(_reward);
            UserDataManager::getInstance()->saveUserData();
        } else {
            // A clear that was not recorded pays nothing, so the result must not present it as a
            // first clear.
            _clearState = festival::stage::CLEARED_AGAIN;
        }
    }
    sendAnalytics(festivalId, stageId(), cleared);
    setVideoTitle(festivalId, stageId(), cleared);
    EveryplayManager::getInstance()->setFestival(festivalId, stageId());
    // The result is passed as a factory, so the scene is built when goResultAfterClearImage asks
    // for it and not here.
    finish(cleared, [this](bool) { goResultAfterClearImage([this] { return createResultScene(); }); });
}

FestivalGameResultScene* FestivalGameScene::createResultScene()
{
    return FestivalGameResultScene::create(
        FestivalGameResultSceneData::create(getLevel(), getGraphPaper()->getType(), getData()->getPackData(),
                                            getData()->getStageData(), _clearState, _reward));
}

void FestivalGameScene::sendAnalytics(int festivalId, const std::string& stageId, bool cleared)
{
    AnalyticsUtil::sendEvent(cleared ? analytics::event::festival::CLEAR : analytics::event::festival::GAMEOVER,
                             festivalId, stageId, cleared);
}

void FestivalGameScene::setVideoTitle(int festivalId, const std::string& stageId, bool cleared)
{
    // The values are positional and the stage id fills two places: festival 3 with stage "7" gives
    // the name, "7", "3", "7".
    EveryplayManager::getInstance()->setVideoTitle(
        LocalizedTemplate::localize(cleared ? "SHARE_VIDEO_FESTIVAL_CLEAR" : "SHARE_VIDEO_FESTIVAL_PLAY",
                                    {FestivalName::of(festivalId), stageId, std::to_string(festivalId), stageId}));
}

void FestivalGameScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    if (isFinished()) {
        return;
    }
    // Stepping stops for every button; only the default branch starts it again.
    stopStepping();
    switch (button) {
    case GameMenuLayer::RETRY:
        // Marked finished before the recording stops, so nothing can end the play or choose
        // another button until the callback leaves the scene.
        _playState = FINISHED;
        stopRecording([this] { retry(); });
        break;
    case GameMenuLayer::GIVE_UP:
        // The state is left alone here, because onLevelFinished returns at once for a play already
        // marked FINISHED.
        doGameOver();
        break;
    case GameMenuLayer::BACK:
        _playState = FINISHED;
        stopRecording([this] { goBackToHub(); });
        break;
    default:
        startStepping();
        break;
    }
}

void FestivalGameScene::retry()
{
    // The same pack and stage go into fresh data; true marks the play as a repeat.
    FestivalGameScene* next =
        create(FestivalGameSceneData::create(getData()->getPackData(), getData()->getStageData(), true));
    if (next == nullptr) {
        return;
    }
    // The rectangle is handed to the transition class itself, so it has to be set before
    // replaceScene gets the factory that creates the transition.
    TransitionCardTearOff::setRect(next->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(next,
                                                        cardTransition<TransitionCardTearOff>(RETRY_TRANSITION_TIME));
}

void FestivalGameScene::goBackToHub()
{
    getMenuLayer()->setVisible(false);
    // The stage index tells the hub which stage was played; its card is then the target of the
    // contracting transition.
    LevelSelectScene* hub = LevelSelectScene::create(LevelSelectSceneData::create(
        Folder::BASIC, LevelSelect::FESTIVAL_TABLE, getData()->getStageData()->getIndex()));
    if (hub == nullptr) {
        return;
    }
    TransitionCardContract::setInfo(getLevel(), hub->getPlayedStageCard(), true);
    zf::core::SceneManager::getInstance()->replaceScene(hub,
                                                        cardTransition<TransitionCardContract>(BACK_TRANSITION_TIME));
}
