/*
 * Runs the screen after a festival play: it saves a picture of a cleared stage and turns menu
 * choices into a retry, the next stage, a replay, a share or the way back to the hub. Most of its
 * answers come from the scene data, which supplies the pack, the stage and whether the play was
 * completed. Each scene change follows one order: create the target scene, give the transition
 * class its static information, then replace the scene. If the target can't be created, this scene
 * stays up.
 */
#include "festival/scene/FestivalGameResultScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizedTemplate.h"
#include "app/transition/TransitionCardBlurOff.h"
#include "app/transition/TransitionCardTearOff.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/bridge/ShareContent.h"
#include "core/scene/SceneManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalName.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalStageNumber.h"
#include "festival/scene/FestivalGameResultSceneData.h"
#include "festival/scene/FestivalGameScene.h"
#include "festival/scene/FestivalGameSceneData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/share/ShareUtil.h"
#include "service/video/EveryplayManager.h"
#include "ui/LevelCard.h"

#include <new>

using festival::FestivalStageNumber;

namespace {
constexpr auto SHARE_SCREEN = analytics::screen::POPUP_SHARE_CLEAR_STAGE;

// Wraps a transition class in a factory that is given only the duration and the scene. Anything
// else the transition needs, such as a rectangle, must therefore be set on its class before the
// scene is replaced.
template <typename Transition>
zf::core::SceneTransitionData cardTransition(float duration)
{
    return zf::core::SceneTransitionData(duration, [](float seconds, platform::Scene* scene) {
        return static_cast<platform::TransitionScene*>(Transition::create(seconds, scene));
    });
}
} // namespace

FestivalGameResultScene* FestivalGameResultScene::create(FestivalGameResultSceneData* data)
{
    auto* scene = new (std::nothrow) FestivalGameResultScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithFestivalResultData(data));
}

FestivalGameResultSceneData* FestivalGameResultScene::getData() const
{
    // The cast holds because initWithFestivalResultData, which create uses, accepts no other data
    // type.
    return static_cast<FestivalGameResultSceneData*>(AbstractGameResultScene::getData());
}

bool FestivalGameResultScene::initWithFestivalResultData(FestivalGameResultSceneData* data)
{
    if (data == nullptr || !initWithResultSceneData(data)) {
        return false;
    }
    // Has to follow the base init, as getNextStage reads the scene data. The result menu may be
    // null, so it is tested before NEXT is disabled.
    if (getNextStage() == nullptr && getResultMenu() != nullptr) {
        getResultMenu()->disable(ResultMenuLayer::NEXT);
    }
    return true;
}

// Returns a reference into the stage data, so it is good only while that data lives; callbacks
// that may run later copy the string.
const std::string& FestivalGameResultScene::stageId() const
{
    return getData()->getStageData()->getRemoteInformation().stageId;
}

int FestivalGameResultScene::festivalId() const
{
    return getData()->getPackData()->getFestivalId();
}

// Null has three causes: the played id has no successor, the successor is still locked, or the
// pack has no such stage. Both the disabled NEXT button and nextLevel rely on this one answer.
FestivalStageData* FestivalGameResultScene::getNextStage() const
{
    const std::optional<std::string> next = FestivalStageNumber::next(stageId());
    if (!next || !FestivalManager::getInstance()->isUnlocked(*next)) {
        return nullptr;
    }
    return getData()->getPackData()->getStageData(*next);
}

ResultMenuLayer* FestivalGameResultScene::createResultMenuLayer()
{
    return ResultMenuLayer::create(game::FESTIVAL, getData()->getStageData(), getData()->isCompleted(),
                                   [this](ResultMenuLayer* menu, bool completed, ResultMenuLayer::Choice choice) {
                                       onResultMenuLayerButtonTouched(menu, completed, choice);
                                   });
}

void FestivalGameResultScene::onEnterTransitionDidFinish()
{
    AbstractGameResultScene::onEnterTransitionDidFinish();
    // Waits until the entering transition is over, and an uncompleted play writes nothing, so a
    // picture from an earlier clear is kept.
    if (getData()->isCompleted()) {
        saveClearImage();
    }
}

void FestivalGameResultScene::saveClearImage()
{
    // No file name is made from an id that is no stage number.
    if (!FestivalStageNumber::read(stageId())) {
        return;
    }
    if (platform::RenderTexture* picture = takeClearPicture()) {
        // The render texture reloads the cached texture of the file once it is written.
        picture->saveToFile(ImageUtil::getFestivalClearImageName(festivalId(), stageId()), platform::Image::Format::PNG,
                            true);
    }
}

// The menu and the completed flag are ignored, because the handlers read completion from the scene
// data. Choices not listed here do nothing.
void FestivalGameResultScene::onResultMenuLayerButtonTouched(ResultMenuLayer*, bool, ResultMenuLayer::Choice choice)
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
    case ResultMenuLayer::NEXT:
        nextLevel();
        break;
    default:
        break;
    }
}

void FestivalGameResultScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    if (button == GameMenuLayer::BACK) {
        backToLevelSelect();
    } else if (button == GameMenuLayer::RETRY) {
        retryLevel();
    }
}

void FestivalGameResultScene::sendEvent(analytics::event::festival::Type type) const
{
    AnalyticsUtil::sendEvent(type, festivalId(), stageId(), getData()->isCompleted());
}

// The event goes out before the play scene is built, so it is counted even if that scene can't be
// created. The new play gets the same pack and stage, with true as the last argument where
// nextLevel passes false.
void FestivalGameResultScene::retryLevel()
{
    sendEvent(analytics::event::festival::RETRY);
    FestivalGameScene* play = FestivalGameScene::create(
        FestivalGameSceneData::create(getData()->getPackData(), getData()->getStageData(), true));
    if (play == nullptr) {
        return;
    }
    // The rectangle is taken from the new scene's level, not from the card on this screen, and
    // must be set before replaceScene runs the factory.
    TransitionCardTearOff::setRect(play->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(play,
                                                        cardTransition<TransitionCardTearOff>(PLAY_TRANSITION_TIME));
}

void FestivalGameResultScene::nextLevel()
{
    // Reported under the stage just played, not the one being opened, and sent even when no next
    // stage is available.
    sendEvent(analytics::event::festival::MOVE_NEXT);
    FestivalStageData* next = getNextStage();
    FestivalGameScene* play = next != nullptr
        ? FestivalGameScene::create(FestivalGameSceneData::create(getData()->getPackData(), next, false))
        : nullptr;
    if (play == nullptr) {
        return;
    }
    TransitionCardTurnOver::setRect(play->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(play,
                                                        cardTransition<TransitionCardTurnOver>(PLAY_TRANSITION_TIME));
}

void FestivalGameResultScene::showReplay()
{
    sendEvent(analytics::event::festival::REPLAY_VIDEO);
    // The callback captures nothing, so it doesn't depend on this scene still existing when the
    // video view reports back.
    EveryplayManager::getInstance()->showRecordedVideo([](bool uploaded) {
        if (uploaded) {
            AnalyticsUtil::sendEvent(analytics::event::share::video::EVERYPLAY);
        }
    });
}

zf::core::ShareContent FestivalGameResultScene::createShareContent() const
{
    zf::core::ShareContent content;
    // The completion flag picks the text, and both texts are filled with the festival's name and
    // the stage id.
    content.setText(LocalizedTemplate::localize(getData()->isCompleted() ? "SHARE_IMAGE_FESTIVAL_CLEAR"
                                                                         : "SHARE_IMAGE_FESTIVAL_PLAY",
                                                {FestivalName::of(festivalId()), stageId()}));
    std::string festivalTag;
    // Festival 3 and stage id "12", for example, give the tag "Plinkora_e3_12".
    LocalizedTemplate::fill(FESTIVAL_SHARE_TAG, {festivalId(), stageId()}, festivalTag);
    content.setTags({ShareUtil::SHARE_HASHTAG, festivalTag});
    content.setUrl(ShareUtil::SHARE_SITE_URL);
    // This is the recent clear image, a different name from the per-stage file that saveClearImage
    // writes.
    content.setLocalImage(ImageUtil::getRecentClearImageName());
    return content;
}

void FestivalGameResultScene::shareImage()
{
    const zf::core::ShareContent content = createShareContent();
    AnalyticsUtil::sendScreen(SHARE_SCREEN, 0, "");
    ShareUtil::share(
        content, createSharePreview(),
        [festival = festivalId(), stage = stageId(),
         completed = getData()->isCompleted()](SharePopup::ShareResult result) {
            if (result == SharePopup::HANDED_OVER) {
                AnalyticsUtil::sendEvent(analytics::event::festival::SHARE_STAGE_CLEAR, festival, stage, completed);
            }
        },
        false);
}

void FestivalGameResultScene::backToLevelSelect()
{
    // The played stage's index goes to the hub, whose card for that stage is then used by the
    // transition below.
    LevelSelectScene* hub = LevelSelectScene::create(LevelSelectSceneData::create(
        Folder::BASIC, LevelSelect::FESTIVAL_TABLE, getData()->getStageData()->getIndex()));
    if (hub == nullptr) {
        return;
    }
    // Reached only once the hub exists, so a failed return leaves the card's animation alone.
    // Stopping the actions first keeps a running fade from changing the opacity again after it is
    // set to full.
    if (getStageImage() != nullptr) {
        getStageImage()->stopAllActions();
        getStageImage()->setOpacity(255);
    }
    TransitionCardBlurOff::setInfo(getBlurredBackground(), getStageImage(), hub->getPlayedStageCard());
    zf::core::SceneManager::getInstance()->replaceScene(hub,
                                                        cardTransition<TransitionCardBlurOff>(HUB_TRANSITION_TIME));
}
