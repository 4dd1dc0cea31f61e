/*
 * Runs a user-made stage either as a normal play or as the builder's test play; the source type
 * decides which rules apply. A finished normal play goes to the result scene, a cleared test play
 * asks whether to publish, and a failed one starts again. Saving and publishing send the stage's
 * JSON to the craft manager, and its answer leads on to the hub or the share popup, to another
 * question or to an error popup. Those requests hold a reference on the scene because their
 * answers may come late.
 */
#include "craft/play/CraftGameScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/common/SoundManager.h"
#include "app/common/WindowUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardContract.h"
#include "app/transition/TransitionCardTearOff.h"
#include "app/transition/TransitionCardTurnBack.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionData.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/play/CraftGameResultScene.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftPlayMenuLayer.h"
#include "craft/play/CraftPublishConfirmPopup.h"
#include "craft/play/CraftPublishRetryPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftSaveRetryPopup.h"
#include "craft/play/CraftSceneChange.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "craft/service/StageCraftManager.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "game/system/line/UserLineView.h"
#include "menu/profile/GameCenterLoginPopup.h"
#include "pen/PenFactory.h"
#include "pen/shop/ActiveFeather.h"
#include "pen/trial/PenChangePopup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Layer.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/text/Label.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/cloud/AWSUtil.h"
#include "service/share/ShareUtil.h"
#include "service/video/EveryplayManager.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"
#include "ui/effect/DropShadow.h"
#include "ui/loading/LoadingManager.h"

#include <memory>
#include <new>

namespace {
// The limit popup of the editor and the test play offers no delete.
constexpr auto EDITOR_MODE = static_cast<LevelSelect::Mode>(0);
} // namespace

CraftGameScene* CraftGameScene::create(CraftGameSceneData* data)
{
    auto* scene = new (std::nothrow) CraftGameScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithCraftData(data));
}

CraftGameSceneData* CraftGameScene::getData() const
{
    return static_cast<CraftGameSceneData*>(getSceneData());
}

craft::source::Type CraftGameScene::source() const
{
    return getData()->getSourceType();
}

const std::string& CraftGameScene::stageId() const
{
    return getData()->getStageData()->getRemoteInformation().stageId;
}

bool CraftGameScene::initWithCraftData(CraftGameSceneData* data)
{
    if (data == nullptr || !initWithSceneData(data)) {
        return false;
    }
    // The cast relies on createGameMenuLayer(), which makes a CraftPlayMenuLayer. The base
    // initialization has to come first, since the menu and source() are read from what it sets up.
    auto* menu = static_cast<CraftPlayMenuLayer*>(getMenuLayer());
    if (source() == craft::source::TEST_PLAY) {
        menu->enableEditButton();
        // With a single pen category there is nothing to change to, so the button needs at least
        // 2.
        if (PenFactory::getOwnAllCategorySize() > 1) {
            menu->enablePenChangeButton();
        }
    }
    // Read once into a local, because reset() below could change the manager's answer between the
    // two tests.
    const bool tutorial = CraftTutorialManager::getInstance()->isTutorialNeeded();
    if (tutorial && data->getFolderType() == Folder::MYSTAGE) {
        menu->tutorial();
    }
    // A normal play started while the tutorial is still due sets the tutorial back; only the test
    // play carries it on.
    if (tutorial && source() != craft::source::TEST_PLAY) {
        CraftTutorialManager::getInstance()->reset();
    }
    // A normal play logs a challenge here and a success in onLevelFinishedForPlay(), each only if
    // its own check agrees. A test play logs neither.
    if (source() != craft::source::TEST_PLAY && AWSUtil::craft::canSendCraftGameLog(stageId())) {
        AWSUtil::craft::sendCraftLog(stageId(), AWSUtil::craft::CHALLENGE);
    }
    return true;
}

GameMenuLayer* CraftGameScene::createGameMenuLayer()
{
    return CraftPlayMenuLayer::create(
        WindowUtil::getDiffSize().height,
        [this](GameMenuLayer* menu, GameMenuLayer::ButtonType button) { onMenuLayerButtonTouched(menu, button); });
}

void CraftGameScene::onEnterTransitionDidFinish()
{
    AbstractGameScene::onEnterTransitionDidFinish();
    // The tutorial starts only when the entry transition has ended, and only for the player's
    // MYSTAGE folder.
    if (getData()->getFolderType() == Folder::MYSTAGE) {
        CraftTutorialManager::getInstance()->showPlayTutorial(this);
    }
}

void CraftGameScene::startOpening()
{
    // A test play is not recorded, although leaving it still passes through stopRecording().
    if (source() != craft::source::TEST_PLAY) {
        startRecording();
    }
    getLevel()->opening(0, this, true);
}

bool CraftGameScene::canShowInterstitial()
{
    return source() != craft::source::TEST_PLAY && AbstractGameScene::canShowInterstitial();
}

void CraftGameScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    AbstractGameScene::onInterstitialAdFinished(node, shown);
    // The opening follows the ad step whether or not an ad was shown; without this call the level
    // would not open after an ad.
    startOpening();
}

void CraftGameScene::onOpeningDidFinish()
{
    getLevel()->enableDrawer();
    // Only a fresh play moves on to PLAYING, so a state reached in the meantime, such as FINISHED,
    // is not overwritten.
    if (_playState == CREATED) {
        _playState = PLAYING;
    }
}

void CraftGameScene::onLevelStarted()
{
    CraftTutorialManager::getInstance()->stopAnimation();
}

void CraftGameScene::onFirstLineDrawingBegan()
{
    AbstractGameScene::onFirstLineDrawingBegan();
    // CRAFT is the button that opens the pen change, so from the first line on the pen stays as it
    // is.
    getMenuLayer()->disable(GameMenuLayer::CRAFT);
}

platform::Node* CraftGameScene::createRippledNode() const
{
    if (source() != craft::source::TEST_PLAY) {
        return AbstractGameScene::createRippledNode();
    }
    // An empty node of the level's size stands in for the base's node: the caller still gets
    // correct bounds, but nothing is drawn.
    platform::Node* empty = platform::Node::create();
    empty->setContentSize(getLevel()->getContentSize());
    return empty;
}

void CraftGameScene::onLevelFinished(bool cleared)
{
    // The first report sets FINISHED before anything else happens. A repeated one is dropped, so
    // that the result scene or the publish question is not started twice.
    if (isFinished()) {
        return;
    }
    _playState = FINISHED;
    disableTouch();
    finish(cleared, [this](bool finishedCleared) {
        if (source() == craft::source::TEST_PLAY) {
            onLevelFinishedForPublish(finishedCleared);
        } else {
            onLevelFinishedForPlay(finishedCleared);
        }
    });
}

// Lays an empty layer over the scene that takes the touches meant for the nodes below. If a part
// of it cannot be made, the play ends without this guard.
void CraftGameScene::disableTouch()
{
    platform::Layer* guard = platform::Layer::create();
    auto* listener = platform::EventListenerTouchOneByOne::create();
    if (guard == nullptr || listener == nullptr) {
        return;
    }
    guard->setContentSize(getContentSize());
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and only a claimed touch is swallowed, so this and
    // setSwallowTouches() are both needed.
    listener->onTouchBegan = [](platform::Touch*, platform::Event*) { return true; };
    guard->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, guard);
    addChild(guard);
}

void CraftGameScene::onLevelFinishedForPlay(bool cleared)
{
    if (cleared && AWSUtil::craft::canSendCraftClearLog(stageId())) {
        AWSUtil::craft::sendCraftLog(stageId(), AWSUtil::craft::SUCCESS);
    }
    // The title is set before the result scene exists, because that scene offers the recorded
    // video for replay.
    setVideoTitle(cleared);
    // The scene waits for its clear image before it hands over to the result.
    goResultAfterClearImage([this, cleared] {
        return CraftGameResultScene::create(CraftGameResultSceneData::create(getLevel(), getGraphPaper()->getType(),
                                                                             cleared, getData()->getStageData(),
                                                                             getData()->getFolderType(), source()));
    });
}

void CraftGameScene::setVideoTitle(bool cleared)
{
    // The id enters the title with an equals sign in front, so the id abc is inserted as =abc.
    EveryplayManager::getInstance()->setVideoTitle(LocalizedTemplate::localize(
        cleared ? "SHARE_VIDEO_BUILDER_STAGE_CLEAR" : "SHARE_VIDEO_BUILDER_STAGE_GAMEOVER", {"=" + stageId()}));
}

// Only a clear leads to the publish question. After a failure a new scene is made from the same
// data object, so the stage and its edited flag carry over unchanged.
void CraftGameScene::onLevelFinishedForPublish(bool cleared)
{
    if (cleared) {
        // The level stays alive behind the popup, so drawing is switched off before the question
        // opens.
        getLevel()->disableDrawer();
        getLevel()->getLineDrawer()->prepareForFinishDrawing();
        displayCraftPublishPopup(false);
        return;
    }
    CraftGameScene* next = create(getData());
    if (next == nullptr) {
        return;
    }
    // The tutorial changes only the look of the restart, a torn card instead of a cross-fade; the
    // next scene is the same.
    if (CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        TransitionCardTearOff::setRect(next->getLevel()->getBoundingBox());
        zf::core::SceneManager::getInstance()->replaceScene(
            next, CraftSceneChange::card<TransitionCardTearOff>(RETRY_TRANSITION_SECONDS));
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(next, CraftSceneChange::crossFade(EDITOR_TRANSITION_SECONDS));
}

void CraftGameScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    switch (button) {
    case GameMenuLayer::BACK:
        onBackButtonTouched();
        break;
    case GameMenuLayer::RETRY:
        onRetryButtonTouched();
        break;
    case GameMenuLayer::GIVE_UP:
        doGameOver();
        break;
    // In a test play this button type opens the editor and CRAFT below opens the pen change. A
    // normal play or a finished one ignores both.
    case GameMenuLayer::KEEP_COLOR:
        if (source() == craft::source::TEST_PLAY && !isFinished()) {
            openEditor();
        }
        break;
    case GameMenuLayer::CRAFT:
        if (source() == craft::source::TEST_PLAY && !isFinished()) {
            openPenChange();
        }
        break;
    default:
        break;
    }
}

void CraftGameScene::onBackButtonTouched()
{
    // A finished play ignores back, a test play too: its clear is waiting for the publish answer.
    // The tutorial's test play is left only through the publish question.
    // The back key passes the loading overlay: a save in flight decides where the play goes.
    if (isFinished() || _saving || CraftTutorialManager::getInstance()->isMoveTutorialFinished()) {
        return;
    }
    // The level is halted first, so that it cannot reach its end while the recording stops or the
    // save question is open.
    stopStepping();
    stopRecording([this] {
        switch (source()) {
        case craft::source::TEST_PLAY:
            // Only unsaved edits raise the question. An unedited test play leaves at once with its
            // id, and replaceLevelSelectScene() copes with an empty one.
            if (getData()->isEdited()) {
                displaySavePopup(false);
            } else {
                replaceLevelSelectScene(stageId());
            }
            break;
        case craft::source::STAGE_LINK:
            replaceStoryAreaSelectScene();
            break;
        default:
            replaceLevelSelectScene(stageId());
            break;
        }
    });
}

void CraftGameScene::onRetryButtonTouched()
{
    if (isFinished()) {
        return;
    }
    stopStepping();
    stopRecording([this] {
        CraftGameSceneData* data =
            CraftGameSceneData::create(getData()->getStageData(), getData()->getFolderType(), source(), true);
        if (data == nullptr) {
            return;
        }
        // create() takes no edited flag, so it is copied by hand. Otherwise back would skip the
        // save question after a retry, and the edits would be lost without asking.
        data->setEdited(getData()->isEdited());
        CraftGameScene* next = create(data);
        if (next == nullptr) {
            return;
        }
        TransitionCardTearOff::setRect(next->getLevel()->getBoundingBox());
        zf::core::SceneManager::getInstance()->replaceScene(
            next, CraftSceneChange::card<TransitionCardTearOff>(RETRY_TRANSITION_SECONDS));
    });
}

void CraftGameScene::openEditor()
{
    EditorSceneData* data = EditorSceneData::create(getData()->getStageData());
    if (data == nullptr) {
        return;
    }
    // Tells the editor that the stage already has unsaved edits, which it could not learn from the
    // stage data passed to create().
    data->setEdited(getData()->isEdited());
    EditorScene* editor = EditorScene::create(data);
    if (editor == nullptr) {
        return;
    }
    // Comes after both null checks, so a switch that fails makes no sound.
    SoundManager::getInstance()->playSE(Sound::SE::TRANSITION);
    zf::core::SceneManager::getInstance()->replaceScene(editor, CraftSceneChange::crossFade(EDITOR_TRANSITION_SECONDS));
}

void CraftGameScene::openPenChange()
{
    UserDataManager* player = UserDataManager::getInstance();
    PenChangePopup* popup =
        PenChangePopup::create(player->getPenIndex(), PenFactory::getOwnCategories(), [this](const Pen& pen) {
            UserDataManager* chooser = UserDataManager::getInstance();
            // The choice is stored in the player's data and also given to the open level's feather
            // below, so the new pen takes effect without a restart.
            chooser->setPen(pen.getIndex());
            chooser->saveUserData();
            getLevel()->getLineDrawer()->getFeather()->changeFeather(pen);
            startStepping();
        });
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, nullptr);
    }
}

// Opens the hub at the folder this play came from. The id only decides between the two ways back;
// the card itself is found by the stage data's index.
void CraftGameScene::replaceLevelSelectScene(const std::string& id)
{
    const Folder::Type folder = getData()->getFolderType();
    // Without an id no card in the hub can stand for this stage, so the list opens at index (0, 0)
    // with a page turn instead of shrinking the level into its card.
    if (id.empty()) {
        LevelSelectScene* hub = LevelSelectScene::create(
            LevelSelectSceneData::create(folder, LevelSelect::STAGE_SELECT, stage::Index(0, 0)));
        if (hub == nullptr) {
            return;
        }
        TransitionCardTurnOver::setRect(getBoundingBox());
        zf::core::SceneManager::getInstance()->replaceScene(
            hub, CraftSceneChange::card<TransitionCardTurnBack>(TURN_TRANSITION_SECONDS));
        return;
    }
    // Hidden so that the menu does not hang over the level while it shrinks into the card.
    getMenuLayer()->setVisible(false);
    const LevelSelect::Mode mode =
        folder == Folder::ONE_BUILDER ? LevelSelect::BUILDER_STAGES : LevelSelect::STAGE_SELECT;
    LevelSelectScene* hub =
        LevelSelectScene::create(LevelSelectSceneData::create(folder, mode, getData()->getStageData()->getIndex()));
    if (hub == nullptr) {
        return;
    }
    // Needs this scene's level and the new hub's card together, so it comes after the hub is made
    // and before the transition is built.
    TransitionCardContract::setInfo(getLevel(), hub->getPlayedStageCard(), true);
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, CraftSceneChange::card<TransitionCardContract>(BACK_TRANSITION_SECONDS));
}

// A linked stage was not opened from a hub folder, so the way back is the basic folder's area
// select at the player's latest area.
void CraftGameScene::replaceStoryAreaSelectScene()
{
    LevelSelectScene* hub = LevelSelectScene::create(LevelSelectSceneData::create(
        Folder::BASIC, LevelSelect::AREA_SELECT, stage::Index(UserDataManager::getInstance()->getLatestArea(), 0)));
    if (hub == nullptr) {
        return;
    }
    TransitionCardTurnOver::setRect(getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, CraftSceneChange::card<TransitionCardTurnOver>(TURN_TRANSITION_SECONDS));
}

// The deny answers use this right after closing their popup, so the scene change begins
// DENY_DELAY_SECONDS later and not in the same step.
void CraftGameScene::runAfterDelay(const std::function<void()>& action)
{
    runAction(platform::Sequence::create(platform::DelayTime::create(DENY_DELAY_SECONDS),
                                         platform::CallFunc::create(action)));
}

void CraftGameScene::displaySavePopup(bool retry)
{
    const std::string& json = getData()->getStageJson();
    const auto answer = [this](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
        onSaveAnswered(popup, choice);
    };
    // The casts give both branches the common base type; two pointers to different derived classes
    // have no common type in a conditional expression.
    CraftConfirmPopup* popup = retry ? static_cast<CraftConfirmPopup*>(CraftSaveRetryPopup::create(json, answer))
                                     : static_cast<CraftConfirmPopup*>(CraftSaveConfirmPopup::create(json, answer));
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, nullptr);
    }
}

void CraftGameScene::onSaveAnswered(CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice)
{
    // Closed before either branch, because a failed save opens a new retry popup of its own.
    PopupManager::getInstance()->close(popup);
    if (choice == CraftConfirmPopup::ALLOW) {
        saveStage(stage::remote::PRIVATE, [this](const std::string& savedId) {
            if (!savedId.empty()) {
                AnalyticsUtil::sendEvent(analytics::event::craft::builder::UPDATED, savedId);
            }
            replaceLevelSelectScene(savedId);
        });
        return;
    }
    // Leaves with the id the stage had before the question, which is empty if it was not stored
    // yet.
    runAfterDelay([this] { replaceLevelSelectScene(stageId()); });
}

void CraftGameScene::saveStage(stage::remote::Status status, const std::function<void(const std::string&)>& completion)
{
    // Keeps the back button out of action during the save and the folder reload that follows. Each
    // way out of onTestStageSaved() has to clear it, or the player could no longer leave.
    _saving = true;
    LoadingManager::getInstance()->startLoading();
    retain();
    // Holds the scene until the answer has been handled; the deleter releases what retain() took
    // when the last copy is gone.
    const std::shared_ptr<CraftGameScene> self(this, [](CraftGameScene* scene) { scene->release(); });
    StageCraftManager::getInstance()->saveRemoteData(
        getData()->getStageJson(), status, stageId(),
        [self, completion](craft::ValidationResult result, ServiceCraftStageSaveResponse* response) {
            self->onTestStageSaved(result, response, completion);
        });
}

void CraftGameScene::onTestStageSaved(craft::ValidationResult result, ServiceCraftStageSaveResponse* response,
                                      const std::function<void(const std::string&)>& completion)
{
    LoadingManager* loading = LoadingManager::getInstance();
    // A null response counts as a failure even if the result reports success, since the id is read
    // from it below.
    if (!StageCraftManager::isRequestSuccess(result) || response == nullptr) {
        _saving = false;
        loading->stopLoading();
        // The retry question leads back to onSaveAnswered(), so a failed save can be tried again
        // as often as the player allows.
        displaySavePopup(true);
        return;
    }
    // Kept as a copy: the reload below answers later, when the response object may no longer
    // exist.
    const std::string savedId = response->getStageId();
    if (savedId.empty()) {
        // Nothing was stored: the player stays on the stopped play, whose edits back asks to save again.
        _saving = false;
        loading->stopLoading();
        PopupManager::getInstance()->open(LimitCreateStagePopup::create(EDITOR_MODE, nullptr), nullptr);
        return;
    }
    // The stored stage keeps its id at once, so a second save cannot make another stage.
    getData()->setSavedStageId(savedId);
    retain();
    const std::shared_ptr<CraftGameScene> self(this, [](CraftGameScene* scene) { scene->release(); });
    // The overlay and _saving stay on until the folder has been fetched again, so the hub opens
    // with the stage just stored.
    StageCraftManager::getInstance()->getRemoteStages(
        getData()->getFolderType(), [self, savedId, completion](craft::ValidationResult reloaded) {
            LoadingManager::getInstance()->stopLoading();
            self->_saving = false;
            if (!StageCraftManager::isRequestSuccess(reloaded)) {
                // The hub would show a stale folder: the player stays here, the stage is stored.
                PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
                return;
            }
            // Comes last, with the overlay gone and _saving cleared, because the completion may
            // replace the scene.
            completion(savedId);
        });
}

void CraftGameScene::displayCraftPublishPopup(bool retry)
{
    const std::string& json = getData()->getStageJson();
    const auto answer = [this](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
        onPublishAnswered(popup, choice);
    };
    // Only the first question is told about the tutorial. A retry follows a failed request, and
    // onPublishAnswered() sends none while the tutorial is needed.
    CraftConfirmPopup* popup = retry ? static_cast<CraftConfirmPopup*>(CraftPublishRetryPopup::create(json, answer))
                                     : static_cast<CraftConfirmPopup*>(CraftPublishConfirmPopup::create(
                                           json, CraftTutorialManager::getInstance()->isTutorialNeeded(), answer));
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, nullptr);
    }
}

void CraftGameScene::onPublishAnswered(CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice)
{
    // Any answer but ALLOW takes the player back to the editor, with the tutorial's cursor removed
    // first so that it does not linger.
    if (choice != CraftConfirmPopup::ALLOW) {
        PopupManager::getInstance()->close(popup);
        CraftTutorialManager::getInstance()->removeTutorialCursor();
        runAfterDelay([this] { openEditor(); });
        return;
    }
    // During the tutorial ALLOW does nothing and the popup stays open, so denying is the way on.
    if (CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        return;
    }
    // The publish popup stays open beneath the login popup, so the player can answer again after
    // signing in.
    if (!zf::core::GamePlatformManager::getInstance()->isConnected()) {
        PopupManager::getInstance()->open(GameCenterLoginPopup::create(nullptr), nullptr);
        return;
    }
    PopupManager::getInstance()->close(popup);
    publishStage();
}

// Publishing takes two steps: a picture of the stage is made first, then postPublishedStage()
// sends the stage and carries the picture's path along.
void CraftGameScene::publishStage()
{
    LoadingManager::getInstance()->startLoading();
    // The picture comes from a fresh level built from the JSON, not from the level on screen, so
    // the lines drawn in this play are not on it.
    Level* picture = LevelLoader::getInstance()->getLevel(getData()->getStageJson(), false);
    retain();
    const std::shared_ptr<CraftGameScene> self(this, [](CraftGameScene* scene) { scene->release(); });
    const auto posted = [self](platform::RenderTexture*, const std::string& imagePath) {
        self->postPublishedStage(imagePath);
    };
    // A missing picture does not stop the publishing; it goes on at once with an empty path.
    if (picture == nullptr) {
        posted(nullptr, "");
        return;
    }
    ImageUtil::saveCraftStageShareImage(picture, posted);
}

void CraftGameScene::postPublishedStage(const std::string& imagePath)
{
    retain();
    const std::shared_ptr<CraftGameScene> self(this, [](CraftGameScene* scene) { scene->release(); });
    // Sent with the current id, so that a stage already stored is published under it. The image
    // path is not part of this request and waits in the capture for the answer.
    StageCraftManager::getInstance()->saveRemoteData(
        getData()->getStageJson(), stage::remote::PUBLISHED, stageId(),
        [self, imagePath](craft::ValidationResult result, ServiceCraftStageSaveResponse* response) {
            self->onStagePublished(result, response, imagePath);
        });
}

void CraftGameScene::onStagePublished(craft::ValidationResult result, ServiceCraftStageSaveResponse* response,
                                      const std::string& imagePath)
{
    LoadingManager::getInstance()->stopLoading();
    // A failure asks again with the retry popup; up to here nothing has been counted, uploaded or
    // shared.
    if (!StageCraftManager::isRequestSuccess(result) || response == nullptr) {
        displayCraftPublishPopup(true);
        return;
    }
    const std::string publishedId = response->getStageId();
    if (publishedId.empty()) {
        // Nothing was stored: the edits go back to the editor, as the publish question's DENY does.
        PopupManager::getInstance()->open(
            LimitCreateStagePopup::create(EDITOR_MODE, [this](LimitCreateStagePopup::ActionType) { openEditor(); }),
            nullptr);
        return;
    }
    // From here on stageId() gives the published id, as after a save.
    getData()->setSavedStageId(publishedId);
    UserDataManager* player = UserDataManager::getInstance();
    // Reached only with a confirmed id, so failed and refused attempts leave the count as it was:
    // 4 becomes 5 only when a stage is really out.
    player->setPublishingStageCount(player->getPublishingStageCount() + 1);
    player->saveUserData();
    AnalyticsUtil::sendEvent(analytics::event::craft::builder::PUBLISHED, publishedId);
    // The upload has to wait for the answer, because the image goes up under the published id,
    // which the response supplies.
    AWSUtil::uploadCraftStageImage(player->getId(), publishedId, imagePath);

    zf::core::ShareContent content;
    content.setText(LocalizeManager::getInstance()->localize("SHARE_IMAGE_MADE_STAGE"));
    content.setUrl(ShareUtil::stageUrl(publishedId));
    content.setTags({ShareUtil::SHARE_HASHTAG, ShareUtil::SHARE_BUILDER_HASHTAG});
    content.setLocalImage(imagePath);
    platform::Sprite* preview = platform::Sprite::create(ImageUtil::getRecentShareImageName());
    // The preview is optional: if the image cannot be loaded, scale and shadow are skipped and the
    // share popup gets null.
    if (preview != nullptr) {
        preview->setScale(SHARE_PREVIEW_SCALE);
        DropShadow::create(preview);
    }
    const bool opened = ShareUtil::share(
        content, preview,
        [this, publishedId](SharePopup::ShareResult shared) { onPublishedStageShared(shared, publishedId); }, false,
        LocalizeManager::getInstance()->localize("SHARE_POPUP_TITLE_UPLOAD_SUCCESS"));
    // With the popup open, the hub follows when it is closed. Without it the change must happen
    // here, because a finished play ignores back and retry and the player would have no way on.
    if (!opened) {
        replaceLevelSelectScene(publishedId);
    }
}

void CraftGameScene::onPublishedStageShared(SharePopup::ShareResult result, const std::string& publishedId)
{
    // Handing over only sends the event; the scene change waits for CLOSED, and other results do
    // nothing.
    if (result == SharePopup::HANDED_OVER) {
        AnalyticsUtil::sendEvent(analytics::event::share::CRAFT_STAGE);
        return;
    }
    if (result != SharePopup::CLOSED) {
        return;
    }
    // The folder is fetched again before the hub opens, so that the published stage can appear in
    // it.
    LoadingManager::getInstance()->startLoading();
    retain();
    const std::shared_ptr<CraftGameScene> self(this, [](CraftGameScene* scene) { scene->release(); });
    StageCraftManager::getInstance()->getRemoteStages(getData()->getFolderType(),
                                                      [self, publishedId](craft::ValidationResult) {
                                                          LoadingManager::getInstance()->stopLoading();
                                                          // The reload's result is not looked at: the stage is
                                                          // already published, so the player goes to the hub
                                                          // either way.
                                                          self->replaceLevelSelectScene(publishedId);
                                                      });
}
