/*
 * Answers what the browser reports: a touched card leads to a removal, a play scene, the editor or
 * the detail popup, and a folder change adjusts the craft menu. The popup and the service answer
 * later, so their callbacks hold the objects they need and test the lifetime token before they use
 * the hub. Accepted likes and favourites flip two flags, which
 * updateStageInformationCacheIfNeeded() writes into the cached record when the popup closes or
 * play begins.
 */
#include "select/LevelSelectScene.h"

#include "app/common/SoundManager.h"
#include "app/transition/TransitionCardExpand.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionData.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftReviewBoard.h"
#include "craft/play/CraftStageDetailPopupProcedure.h"
#include "craft/service/CraftServiceUtil.h"
#include "craft/service/StageCraftManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/scene/FestivalGameScene.h"
#include "festival/scene/FestivalGameSceneData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "select/CraftSelectMenuLayer.h"
#include "select/LevelSelectSceneHelpers.h"
#include "select/StageSelectLayer.h"
#include "select/table/StageTableCell.h"
#include "ui/LevelCard.h"

#include <map>

using level_select_scene::sendScreen;

namespace {

// The analytics screen of each folder the browser opens; folders without one report nothing.
const std::map<Folder::Type, int> FOLDER_SCREENS = {
    {Folder::BASIC, 28}, {Folder::PICKUP, 29},   {Folder::HOT, 30},     {Folder::LEVEL, 31},
    {Folder::NEW, 32},   {Folder::FAVORITE, 33}, {Folder::MYSTAGE, 34},
};

} // namespace

void LevelSelectScene::onStageSelectCancelled()
{
    _craftMenu->hideDeleteButton(true);
}

void LevelSelectScene::startPlayScene(zf::core::Scene* next, LevelCard* card, platform::Node* stageNode)
{
    // The card and the stage node have to be stored before the scene is replaced: the factory
    // below receives just a duration and a scene, so this is how they reach the transition.
    TransitionCardExpand::setInfo(card, stageNode);
    zf::core::SceneManager::getInstance()->replaceScene(
        next, zf::core::SceneTransitionData(PLAY_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardExpand::create(duration, scene));
        }));
}

void LevelSelectScene::onStageSelected(StageTableCell* cell, LevelCard* card, bool deleteMode)
{
    const Folder::Type folder = _stageSelectLayer->getFolderType();
    if (card == nullptr) {
        return;
    }
    // Delete mode is settled before the stage data is looked at, so a touch in this mode never
    // starts play. In a folder other than own stages or favourites it does nothing.
    if (deleteMode) {
        if (cell == nullptr) {
            return;
        }
        if (folder == Folder::MYSTAGE) {
            removeStage(cell, card);
        } else if (folder == Folder::FAVORITE) {
            cancelFavorite(cell, card);
        }
        return;
    }
    StageData* stage = card->getStageData();
    if (stage == nullptr) {
        return;
    }
    // Basic stages are played directly from the card; a stage of another type in this folder
    // ignores the touch.
    if (folder == Folder::BASIC) {
        if (stage->getType() != StageData::STORY) {
            return;
        }
        if (GameScene* play = GameScene::create(GameSceneData::create(stage, 0))) {
            startPlayScene(play, card, play->getLevel());
        }
        return;
    }
    const stage::remote::Information& record = stage->getRemoteInformation();
    // An own stage that is still private opens in the editor. An own stage with another status
    // goes on to the detail popup, as stages of other players' folders do.
    if (folder == Folder::MYSTAGE && record.status == stage::remote::PRIVATE) {
        if (EditorScene* editor = EditorScene::create(EditorSceneData::create(stage))) {
            startPlayScene(editor, card, editor->getLevel());
        }
        return;
    }
    // The popup's like and favourite requests are keyed by this id, so a record without one opens
    // nothing.
    if (!record.stageId.empty()) {
        openStageDetail(card);
    }
}

void LevelSelectScene::openStageDetail(LevelCard* card)
{
    // The popup answers after this method has returned. The handle keeps the card alive until
    // then; the hub is not kept alive, so the weak token has to show whether it still exists.
    const std::shared_ptr<LevelCard> held = platform::retainedHandle(card);
    const std::weak_ptr<int> alive = lifetime();
    CraftStageDetailPopupProcedure::process(
        CraftStageDetailPopupProcedure::STAGE_SELECT, CraftStageDetailPopup::BEGIN,
        card->getStageData()->getRemoteInformation(),
        [this, held, alive](CraftStageDetailPopup* popup, const stage::remote::Information& record,
                            CraftStageDetailPopup::Choice choice, toggle::state state) {
            // isShown() tests the token before it calls the hub, so a destroyed hub is never
            // dereferenced. An answer that arrives while the hub is not running is dropped too.
            if (!isShown(alive, this)) {
                return;
            }
            switch (choice) {
            case CraftStageDetailPopup::LIKE:
                requestLikeAPI(popup, record.stageId, state);
                break;
            case CraftStageDetailPopup::FAVORITE:
                requestFavAPI(popup, record.stageId, state);
                break;
            default:
                onStageDetailChoice(held.get(), choice);
                break;
            }
        });
}

void LevelSelectScene::onStageDetailChoice(LevelCard* card, int choice)
{
    if (choice == CraftStageDetailPopup::CLOSE) {
        // The browser is reloaded only if a toggle changed the record. Clearing the flags
        // afterwards keeps the next popup from applying the same changes to another card.
        if (updateStageInformationCacheIfNeeded(card)) {
            reloadData();
            _likeToggled = false;
            _favoriteToggled = false;
        }
        return;
    }
    if (choice != CraftStageDetailPopup::PLAY) {
        return;
    }
    const Folder::Type folder = _stageSelectLayer->getFolderType();
    StageData* stage = card->getStageData();
    // Once the cached record has changed, the stage is fetched again from the manager, so that
    // play starts from the manager's entry and not from the card's earlier pointer.
    if (updateStageInformationCacheIfNeeded(card)) {
        stage = StageCraftManager::getInstance()->getStageData(folder, stage);
    }
    CraftGameScene* play =
        CraftGameScene::create(CraftGameSceneData::create(stage, folder, craft::source::STAGE_SELECT, false));
    if (play != nullptr) {
        startPlayScene(play, card, play->getLevel());
    }
}

namespace {

// Puts the popup's toggle of the review back to the state before the touch.
std::function<void()> restoreToggle(CraftStageDetailPopup* popup, craft::review::Type type, toggle::state state)
{
    // This retain is matched by the release in the handle's deleter. The popup therefore lives as
    // long as any copy of the returned function, and a late failure can still reach its review
    // board.
    popup->retain();
    const std::shared_ptr<CraftStageDetailPopup> held(popup, [](CraftStageDetailPopup* kept) { kept->release(); });
    return [held, type, state] {
        if (CraftReviewBoard* board = held->getReviewBoard()) {
            // The state passed in is the one after the touch, so the opposite is put back: FIRST
            // restores SECOND, anything else restores FIRST.
            board->restore(type, state == toggle::FIRST ? toggle::SECOND : toggle::FIRST);
        }
    };
}

} // namespace

void LevelSelectScene::requestLikeAPI(CraftStageDetailPopup* popup, const std::string& stageId, toggle::state state)
{
    // A like counts once the service took it; it cannot be taken back.
    if (state != toggle::FIRST) {
        return;
    }
    const std::weak_ptr<int> alive = lifetime();
    const auto restore = restoreToggle(popup, craft::review::LIKE, state);
    CraftServiceUtil::requestLikeAPI(state, stageId, [this, alive, restore](craft::response::Status status) {
        // The toggle is restored before the hub is tested, because that touches only the held
        // popup. The flag belongs to the hub and needs the test.
        if (status != craft::response::DONE) {
            restore();
            return;
        }
        if (isShown(alive, this)) {
            _likeToggled = !_likeToggled;
        }
    });
}

// Unlike a like, a favourite is sent in both directions, so setting and clearing it each make a
// request.
void LevelSelectScene::requestFavAPI(CraftStageDetailPopup* popup, const std::string& stageId, toggle::state state)
{
    const std::weak_ptr<int> alive = lifetime();
    const auto restore = restoreToggle(popup, craft::review::FAVORITE, state);
    CraftServiceUtil::requestFavAPI(state, stageId, [this, alive, restore](craft::response::Status status) {
        if (status != craft::response::DONE) {
            restore();
            return;
        }
        if (isShown(alive, this)) {
            // Flipping lets two accepted changes cancel out: false becomes true, then false again,
            // and nothing is left to write to the cache.
            _favoriteToggled = !_favoriteToggled;
        }
    });
}

bool LevelSelectScene::updateStageInformationCacheIfNeeded(LevelCard* card)
{
    const stage::remote::Information& record = card->getStageData()->getRemoteInformation();
    std::map<craft::review::Type, bool> changes;
    // A set flag means the player's choice now differs from the cached record, so the new value is
    // the negation: a record with like false and the flag set yields true. Untouched reviews stay
    // out of the map.
    if (_likeToggled) {
        changes[craft::review::LIKE] = !record.like;
    }
    if (_favoriteToggled) {
        changes[craft::review::FAVORITE] = !record.favorite;
    }
    if (changes.empty()) {
        return false;
    }
    StageCraftManager::getInstance()->updateCurrentStageInformation(_stageSelectLayer->getFolderType(),
                                                                    card->getStageData(), changes);
    // True tells the callers that their view or stage pointer is out of date; the flags themselves
    // are left for the caller to clear.
    return true;
}

void LevelSelectScene::onFestivalStageSelected(FestivalTableViewCell*, FestivalLevelCard* card)
{
    // A locked card ignores the touch before any play scene is created.
    if (card->getState() == festival::stage::LOCKED) {
        return;
    }
    FestivalGameScene* play = FestivalGameScene::create(FestivalGameSceneData::create(
        FestivalManager::getInstance()->getCurrentPackData(), card->getStageData(), false));
    if (play != nullptr) {
        startPlayScene(play, card, play->getLevel());
    }
}

void LevelSelectScene::onFolderSelected(Folder::Type folder)
{
    SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    const auto screen = FOLDER_SCREENS.find(_stageSelectLayer->getFolderType());
    if (screen != FOLDER_SCREENS.end()) {
        sendScreen(screen->second);
    }
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    // Own stages offer the add button even when the list is empty, and the delete button from one
    // stage on. Favourites show the craft menu only when there is something to delete; with none,
    // it is left as it was.
    if (folder == Folder::MYSTAGE) {
        _craftMenu->show(CraftSelectMenuLayer::ADD);
        if (catalogue->getStageNum(Folder::MYSTAGE) > 0) {
            _craftMenu->showDeleteButton(true);
        }
    } else if (folder == Folder::FAVORITE && catalogue->getStageNum(Folder::FAVORITE) > 0) {
        _craftMenu->show(CraftSelectMenuLayer::DELETE);
    }
}

void LevelSelectScene::onFolderButtonSelected(Folder::Type folder, LevelSelect::Mode)
{
    // Only these two folders ever bring the craft menu out, so leaving any other folder needs no
    // change.
    if (folder == Folder::FAVORITE || folder == Folder::MYSTAGE) {
        _craftMenu->hide();
    }
}
