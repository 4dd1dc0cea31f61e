/*
 * Runs the screen after a play of a user-made stage and routes its menu choices to retry, sharing,
 * replay, review requests and the way back. Review changes go to the service at once, but the
 * scene's own states move only after a confirmed answer, and comparing them with the stage record
 * tells what changed. On retry or on leaving, those differences are written to the catalogue,
 * unless the play came from a stage link. Each review request holds a reference on the scene, so a
 * late answer still finds a live object.
 */
#include "craft/play/CraftGameResultScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardBlurOff.h"
#include "app/transition/TransitionCardTearOff.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionData.h"
#include "craft/play/CraftGameResultSceneData.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftReviewBoard.h"
#include "craft/play/CraftSceneChange.h"
#include "craft/play/CraftStageDetailPopupProcedure.h"
#include "craft/play/CraftUserInformationPopupProcedure.h"
#include "craft/service/CraftServiceUtil.h"
#include "craft/service/StageCraftManager.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/result/ResultMenuLayer.h"
#include "game/system/Level.h"
#include "platform/render/Sprite.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "service/share/ShareUtil.h"
#include "service/video/EveryplayManager.h"
#include "ui/LevelCard.h"

#include <climits>
#include <memory>
#include <new>

namespace {

constexpr auto SHARE_SCREEN = analytics::screen::POPUP_SHARE_CLEAR_CRAFT_STAGE;

} // namespace

CraftGameResultScene* CraftGameResultScene::create(CraftGameResultSceneData* data)
{
    auto* scene = new (std::nothrow) CraftGameResultScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithCraftData(data));
}

CraftGameResultSceneData* CraftGameResultScene::getData() const
{
    // create() accepts only this data type and passes it to the base, so the stored pointer is
    // cast back without a check.
    return static_cast<CraftGameResultSceneData*>(AbstractGameResultScene::getData());
}

const stage::remote::Information& CraftGameResultScene::record() const
{
    // No null test is needed, because initWithCraftData() refuses data without a stage.
    return getData()->getStageData()->getRemoteInformation();
}

bool CraftGameResultScene::initWithCraftData(CraftGameResultSceneData* data)
{
    // Evaluated left to right: the stage is not read before the data is known to exist, and the
    // base must be set up before record() below can use its getData().
    if (data == nullptr || data->getStageData() == nullptr || !initWithResultSceneData(data)) {
        return false;
    }
    // Both entries are filled here because the const readers use at(), which throws for a missing
    // key.
    _reviewStates[craft::review::LIKE] = record().like;
    _reviewStates[craft::review::FAVORITE] = record().favorite;
    return true;
}

ResultMenuLayer* CraftGameResultScene::createResultMenuLayer()
{
    return ResultMenuLayer::create(game::USER, getData()->getStageData(), getData()->isCompleted(),
                                   [this](ResultMenuLayer* menu, bool completed, ResultMenuLayer::Choice choice) {
                                       onResultMenuLayerButtonTouched(menu, completed, choice);
                                   });
}

void CraftGameResultScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    switch (button) {
    case GameMenuLayer::BACK:
        onBackButtonTouched();
        break;
    case GameMenuLayer::RETRY:
        retryStage();
        break;
    case GameMenuLayer::STAGE_INFORMATION:
        showStageDetail();
        break;
    default:
        break;
    }
}

void CraftGameResultScene::onResultMenuLayerButtonTouched(ResultMenuLayer*, bool, ResultMenuLayer::Choice choice)
{
    switch (choice) {
    case ResultMenuLayer::RETRY:
        retryStage();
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
    case ResultMenuLayer::LIKE:
        // A like goes one way, so the tap is sent as FIRST; requestLikeAPI() drops it if the stage
        // is already liked.
        requestLikeAPI(toggle::FIRST);
        break;
    case ResultMenuLayer::FAVORITE:
        // A confirmed favourite asks for SECOND, which removes it; otherwise FIRST adds it.
        requestFavAPI(_reviewStates[craft::review::FAVORITE] ? toggle::SECOND : toggle::FIRST);
        break;
    case ResultMenuLayer::BUILDER:
        showUserInfo();
        break;
    default:
        break;
    }
}

void CraftGameResultScene::retryStage()
{
    const Folder::Type folder = getData()->getFolderType();
    StageData* stage = getData()->getStageData();
    // After a confirmed change the catalogue is updated first, so that the next play can start
    // from its refreshed copy. If no copy matches, the retry uses the stage data of the play just
    // finished.
    if (_reviewChanged && getData()->getSourceType() != craft::source::STAGE_LINK) {
        updateStageInformationCache();
        // Only the catalogue's copy of this very stage is played, never another one at its place.
        StageData* cached = StageCraftManager::getInstance()->getStageData(folder, stage);
        if (cached != nullptr && cached->getRemoteInformation().stageId == record().stageId) {
            stage = cached;
        }
    }
    CraftGameScene* play =
        CraftGameScene::create(CraftGameSceneData::create(stage, folder, getData()->getSourceType(), true));
    if (play == nullptr) {
        return;
    }
    // The rectangle reaches the transition through a static setter, so it is set before the
    // transition is built.
    TransitionCardTearOff::setRect(play->getLevel()->getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        play, CraftSceneChange::card<TransitionCardTearOff>(RETRY_TRANSITION_SECONDS));
}

void CraftGameResultScene::shareImage()
{
    zf::core::ShareContent content;
    content.setText(LocalizeManager::getInstance()->localize(
        getData()->isCompleted() ? "SHARE_IMAGE_CRAFT_STAGE_CLEAR" : "SHARE_IMAGE_CRAFT_STAGE_GAMEOVER"));
    content.setUrl(ShareUtil::stageUrl(record().stageId));
    content.setTags({ShareUtil::SHARE_HASHTAG, ShareUtil::SHARE_BUILDER_HASHTAG});
    content.setLocalImage(ImageUtil::getRecentClearImageName());
    // The screen is logged before the popup opens and the event only once the share is handed
    // over, so a dismissed popup leaves a screen view without an event.
    AnalyticsUtil::sendScreen(SHARE_SCREEN, 0, "");
    ShareUtil::share(
        content, createSharePreview(),
        [](SharePopup::ShareResult result) {
            if (result == SharePopup::HANDED_OVER) {
                AnalyticsUtil::sendEvent(analytics::event::share::CRAFT_PLAY_RESULT);
            }
        },
        false);
}

void CraftGameResultScene::showReplay()
{
    EveryplayManager::getInstance()->showRecordedVideo(nullptr);
}

void CraftGameResultScene::showUserInfo()
{
    CraftUserInformationPopupProcedure::process(record().user, nullptr);
}

void CraftGameResultScene::showStageDetail()
{
    // The popup gets the record with the confirmed changes applied, not the plain record, so a
    // like made on this screen already shows in it.
    CraftStageDetailPopupProcedure::process(
        CraftStageDetailPopupProcedure::RESULT, CraftStageDetailPopup::END, getLatestStageInfo(),
        [this](CraftStageDetailPopup* popup, const stage::remote::Information&, CraftStageDetailPopup::Choice choice,
               toggle::state state) {
            if (choice != CraftStageDetailPopup::LIKE && choice != CraftStageDetailPopup::FAVORITE) {
                return;
            }
            // A refused change puts the board's toggle back.
            popup->retain();
            // Pairs the retain() above with a release in the deleter: the popup lives as long as
            // some copy of restore does, even if it is closed before the service answers.
            const std::shared_ptr<CraftStageDetailPopup> held(popup,
                                                              [](CraftStageDetailPopup* kept) { kept->release(); });
            const craft::review::Type type =
                choice == CraftStageDetailPopup::LIKE ? craft::review::LIKE : craft::review::FAVORITE;
            const auto restore = [held, type, state] {
                // The board may be missing by the time the answer comes. Restoring means the
                // opposite of what was asked: a refused FIRST goes back to SECOND.
                if (CraftReviewBoard* board = held->getReviewBoard()) {
                    board->restore(type, state == toggle::FIRST ? toggle::SECOND : toggle::FIRST);
                }
            };
            if (type == craft::review::LIKE) {
                requestLikeAPI(state, restore);
            } else {
                requestFavAPI(state, restore);
            }
        });
}

void CraftGameResultScene::requestLikeAPI(toggle::state state, const std::function<void()>& onFailure)
{
    // A like cannot be taken back, and one in flight or done is never sent again.
    if (state != toggle::FIRST || _likePending || _reviewStates[craft::review::LIKE]) {
        return;
    }
    // Set before sending, so that an answer delivered within the call itself still clears it last.
    // Set afterwards, it would stay true and block further likes.
    _likePending = true;
    retain();
    // The deleter gives back the reference taken by retain() when the last copy of the callback
    // goes, so the scene survives until then even if it has been replaced on screen.
    const std::shared_ptr<CraftGameResultScene> self(this, [](CraftGameResultScene* scene) { scene->release(); });
    CraftServiceUtil::requestLikeAPI(state, record().stageId, [self, onFailure](craft::response::Status status) {
        self->_likePending = false;
        if (status != craft::response::DONE) {
            // _reviewStates is left alone on failure, so a later tap may send the like again.
            self->getResultMenu()->setActivated(ResultMenuLayer::LIKE, false);
            if (onFailure) {
                onFailure();
            }
            return;
        }
        // Records only that some change was confirmed; which values differ is worked out later by
        // isReviewBtnStateChanged().
        self->_reviewChanged = true;
        self->_reviewStates[craft::review::LIKE] = true;
        self->getResultMenu()->setActivated(ResultMenuLayer::LIKE, true);
    });
}

void CraftGameResultScene::requestFavAPI(toggle::state state, const std::function<void()>& onFailure)
{
    // One favourite request runs at a time. A refused caller is told at once, so that the toggle
    // in the detail popup can go back to its earlier state.
    if (_favoritePending) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    _favoritePending = true;
    retain();
    const std::shared_ptr<CraftGameResultScene> self(this, [](CraftGameResultScene* scene) { scene->release(); });
    // The answer brings only a status, so the requested state travels in the capture.
    CraftServiceUtil::requestFavAPI(state, record().stageId, [self, state, onFailure](craft::response::Status status) {
        self->_favoritePending = false;
        const bool favourite = state == toggle::FIRST;
        if (status != craft::response::DONE) {
            // Shows the last confirmed state again, whatever the player had asked for.
            self->getResultMenu()->setActivated(ResultMenuLayer::FAVORITE,
                                                self->_reviewStates[craft::review::FAVORITE]);
            if (onFailure) {
                onFailure();
            }
            return;
        }
        self->_reviewChanged = true;
        self->_reviewStates[craft::review::FAVORITE] = favourite;
        self->getResultMenu()->setActivated(ResultMenuLayer::FAVORITE, favourite);
    });
}

stage::remote::Information CraftGameResultScene::getLatestStageInfo() const
{
    // Works on a copy; the stage's own record is not touched here.
    stage::remote::Information latest = record();
    // Only a newly confirmed like raises the count: 7 on record becomes 8. A negative count is
    // taken as 0 and becomes 1, and INT_MAX stays as it is, since adding to it would overflow.
    if (isReviewBtnStateChanged(craft::review::LIKE) && _reviewStates.at(craft::review::LIKE)) {
        latest.like = true;
        if (latest.likeCount < INT_MAX) {
            latest.likeCount = latest.likeCount < 0 ? 1 : latest.likeCount + 1;
        }
    }
    if (isReviewBtnStateChanged(craft::review::FAVORITE)) {
        latest.favorite = _reviewStates.at(craft::review::FAVORITE);
    }
    return latest;
}

// Other types count as unchanged, which also keeps at() away from keys that initWithCraftData()
// did not fill.
bool CraftGameResultScene::isReviewBtnStateChanged(craft::review::Type type) const
{
    switch (type) {
    case craft::review::LIKE:
        return _reviewStates.at(type) != record().like;
    case craft::review::FAVORITE:
        return _reviewStates.at(type) != record().favorite;
    default:
        return false;
    }
}

void CraftGameResultScene::updateStageInformationCache()
{
    // Takes only the types whose confirmed state differs from the record. It can be empty although
    // _reviewChanged is true: a favourite added and then removed ends where it began.
    std::map<craft::review::Type, bool> changed;
    for (craft::review::Type type : {craft::review::FAVORITE, craft::review::LIKE}) {
        if (isReviewBtnStateChanged(type)) {
            changed[type] = _reviewStates.at(type);
        }
    }
    StageCraftManager::getInstance()->updateCurrentStageInformation(getData()->getFolderType(),
                                                                    getData()->getStageData(), changed);
}

void CraftGameResultScene::onBackButtonTouched()
{
    // The catalogue takes the changes before the hub is created, so the hub is not built from the
    // old values.
    if (getData()->getSourceType() != craft::source::STAGE_LINK && _reviewChanged) {
        updateStageInformationCache();
    }
    backToLevelSelect();
}

// A linked stage leads to the area select of the basic folder at the player's latest area; other
// plays lead to their own folder and stage index. If the hub cannot be made, the result scene
// stays.
void CraftGameResultScene::backToLevelSelect()
{
    if (getData()->getSourceType() == craft::source::STAGE_LINK) {
        LevelSelectScene* hub = LevelSelectScene::create(LevelSelectSceneData::create(
            Folder::BASIC, LevelSelect::AREA_SELECT, stage::Index(UserDataManager::getInstance()->getLatestArea(), 0)));
        if (hub == nullptr) {
            return;
        }
        TransitionCardTurnOver::setRect(getBoundingBox());
        zf::core::SceneManager::getInstance()->replaceScene(
            hub, CraftSceneChange::card<TransitionCardTurnOver>(TURN_TRANSITION_SECONDS));
        return;
    }
    const Folder::Type folder = getData()->getFolderType();
    const LevelSelect::Mode mode =
        folder == Folder::ONE_BUILDER ? LevelSelect::BUILDER_STAGES : LevelSelect::STAGE_SELECT;
    LevelSelectScene* hub =
        LevelSelectScene::create(LevelSelectSceneData::create(folder, mode, getData()->getStageData()->getIndex()));
    if (hub == nullptr) {
        return;
    }
    // An action still running on the image could go on changing it during the transition, so it is
    // stopped and the image set to full opacity, 255.
    if (getStageImage() != nullptr) {
        getStageImage()->stopAllActions();
        getStageImage()->setOpacity(255);
    }
    // Joins nodes of this scene with a card of the next one, so the hub has to exist first.
    TransitionCardBlurOff::setInfo(getBlurredBackground(), getStageImage(), hub->getPlayedStageCard());
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, CraftSceneChange::card<TransitionCardBlurOff>(HUB_TRANSITION_SECONDS));
}

void CraftGameResultScene::onShowVideoAdFinished()
{
    AbstractGameResultScene::onShowVideoAdFinished();
    // Comes after the base's handling, so that replay ends up enabled whatever the base did to the
    // menu.
    getResultMenu()->enable(ResultMenuLayer::REPLAY);
}
