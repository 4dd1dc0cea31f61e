#include "select/LevelSelectScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardExpand.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/ApplicationUtils.h"
#include "core/DeviceUtils.h"
#include "core/PointUtils.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SceneTransitionData.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/CraftTemplateSelectSceneData.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/play/CancelFavoriteConfirmPopup.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftReviewBoard.h"
#include "craft/play/CraftStageDetailPopupProcedure.h"
#include "craft/play/DeleteStageConfirmPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "craft/service/CraftService.h"
#include "craft/service/CraftServiceUtil.h"
#include "craft/service/StageCraftManager.h"
#include "craft/service/api/ServiceCraftStageDeleteRequest.h"
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/scene/FestivalGameScene.h"
#include "festival/scene/FestivalGameSceneData.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/system/Level.h"
#include "menu/UnlockAreaPopup.h"
#include "menu/notice/HouseAdPopupUtil.h"
#include "menu/notice/InformationPopupUtil.h"
#include "menu/notice/ReviewPopupUtil.h"
#include "menu/notice/VersionUpPopupUtil.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "player/data/UserDataManager.h"
#include "select/CraftSelectMenuLayer.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageSelectLayer.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "service/share/SharePopup.h"
#include "service/share/ShareUtil.h"
#include "service/status/StatusManager.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"
#include "ui/effect/DropShadow.h"
#include "ui/loading/LoadingManager.h"

#include <algorithm>
#include <map>
#include <new>

using zf::core::PointUtils;

namespace {

constexpr int STAGES_PER_AREA = 12;
constexpr const char* SHARE_LARGE_IMAGE = "share_plinkora_large.png";
constexpr const char* SHARE_SMALL_IMAGE = "share_plinkora_small.png";
constexpr const char* SHARE_GAME_TEXT = "SHARE_IMAGE_PLAY_GAME";
constexpr const char* SHARE_AREA_TEXT = "SHARE_IMAGE_AREA";
constexpr int SHARE_APPLICATION_SCREEN = 18;
constexpr int SHARE_STAGE_PROGRESS_SCREEN = 22;
constexpr float SHARE_PREVIEW_SCALE = 0.6f;
constexpr std::size_t SHARE_SMALL_PREVIEW_STAGES = 6;
constexpr const char* SECURE_SCHEME = "https://";

// The analytics screen of each folder the browser opens; folders without one report nothing.
const std::map<Folder::Type, int> FOLDER_SCREENS = {
    {Folder::BASIC, 28}, {Folder::PICKUP, 29},   {Folder::HOT, 30},     {Folder::LEVEL, 31},
    {Folder::NEW, 32},   {Folder::FAVORITE, 33}, {Folder::MYSTAGE, 34},
};

// Keeps a node alive for as long as a pending answer may still reach it.
template <typename T>
std::shared_ptr<T> hold(T* node)
{
    node->retain();
    return std::shared_ptr<T>(node, [](T* held) { held->release(); });
}

void sendScreen(int screen)
{
    AnalyticsUtil::sendScreen(static_cast<analytics::screen::Type>(screen), 0, "");
}

void showNetworkError()
{
    PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
}

bool isSecureUrl(const std::string& url)
{
    return url.rfind(SECURE_SCHEME, 0) == 0;
}

} // namespace

LevelSelectScene* LevelSelectScene::create(LevelSelectSceneData* data)
{
    auto* scene = new (std::nothrow) LevelSelectScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

LevelSelectScene::~LevelSelectScene()
{
    platform::safeRelease(_data);
}

analytics::screen::Type LevelSelectScene::getScreenType() const
{
    return static_cast<analytics::screen::Type>(SCREEN_TYPE);
}

bool LevelSelectScene::initialize()
{
    if (!PlinkoraScene::initialize()) {
        return false;
    }
    platform::assignRetained(_data, static_cast<LevelSelectSceneData*>(sceneData));
    if (GraphPaper* paper = GraphPaper::create(getContentSize())) {
        addChild(paper);
    }
    addHomeMenu();
    if (_homeMenu == nullptr || !addStageSelectLayer()) {
        return false;
    }
    addCraftMenu();
    if (_craftMenu == nullptr) {
        return false;
    }
    showOpeningView();
    return true;
}

void LevelSelectScene::addHomeMenu()
{
    _homeMenu = HomeMenuLayer::create(_data->getMode());
    if (_homeMenu == nullptr) {
        return;
    }
    _homeMenu->setPosition(PointUtils::pointToParent(_homeMenu, this, PointUtils::HPos::CENTER, PointUtils::VPos::TOP));
    addChild(_homeMenu);
    auto* listener = HomeMenuLayer::EventListener::create();
    listener->onMenuButtonTouched = [this](HomeMenuLayer::ButtonType button) { onMenuButtonTouched(button); };
    _homeMenu->setEventListener(listener);
}

bool LevelSelectScene::addStageSelectLayer()
{
    const platform::Size size(getContentSize().width, getContentSize().height - _homeMenu->getContentSize().height);
    StageData* focus = StageData::create(_data->getIndex(), _data->getFolderType() == Folder::BASIC);
    _stageSelectLayer = StageSelectLayer::create(focus, size);
    if (_stageSelectLayer == nullptr) {
        return false;
    }
    if (_data->getMode() == LevelSelect::FESTIVAL_TABLE) {
        if (FestivalPackData* pack = FestivalManager::getInstance()->getCurrentPackData()) {
            const int position = _data->getIndex().area * STAGES_PER_AREA + _data->getIndex().stage;
            const auto& stages = pack->getStages();
            if (position >= 0 && static_cast<std::size_t>(position) < stages.size()) {
                _stageSelectLayer->setFestivalFocusStageData(stages.at(static_cast<std::size_t>(position)));
            }
        }
    }
    addChild(_stageSelectLayer);
    _stageSelectLayer->setFolderType(_data->getFolderType());
    auto* listener = StageSelectLayer::EventListener::create();
    listener->onStageSelectCancelled = [this] { onStageSelectCancelled(); };
    listener->onStageSelected = [this](StageTableCell* cell, LevelCard* card, bool deleteMode) {
        onStageSelected(cell, card, deleteMode);
    };
    listener->onFestivalStageSelected = [this](FestivalTableViewCell* cell, FestivalLevelCard* card) {
        onFestivalStageSelected(cell, card);
    };
    listener->onFolderSelected = [this](Folder::Type folder) { onFolderSelected(folder); };
    listener->onFolderButtonSelected = [this](Folder::Type folder, LevelSelect::Mode mode) {
        onFolderButtonSelected(folder, mode);
    };
    listener->onAddButtonTouched = [this] { onAddButtonTouched(); };
    _stageSelectLayer->setEventListener(listener);
    return true;
}

void LevelSelectScene::addCraftMenu()
{
    auto* listener = CraftSelectMenuLayer::EventListener::create();
    listener->onAddButtonTouched = [this] { onAddButtonTouched(); };
    listener->onDeleteButtonTouched = [this] { onDeleteButtonTouched(); };
    _craftMenu = CraftSelectMenuLayer::create(listener);
    if (_craftMenu == nullptr) {
        return;
    }
    _craftMenu->setPosition(PointUtils::pointToParent(_craftMenu, this, PointUtils::HPos::CENTER,
                                                      PointUtils::VPos::BOTTOM,
                                                      PointUtils::Margin(0.0f, CRAFT_MENU_BOTTOM_MARGIN)));
    addChild(_craftMenu);
    _craftMenu->hide();
}

void LevelSelectScene::showOpeningView()
{
    const LevelSelect::Mode mode = _data->getMode();
    switch (mode) {
    case LevelSelect::FOLDER_SELECT:
    case LevelSelect::AREA_SELECT:
    case LevelSelect::FESTIVAL_TABLE:
    case LevelSelect::BUILDER_STAGES:
        _stageSelectLayer->show(mode);
        return;
    default:
        break;
    }
    _stageSelectLayer->show(LevelSelect::STAGE_SELECT);
    if (_data->getFolderType() == Folder::MYSTAGE) {
        _craftMenu->show(CraftSelectMenuLayer::ADD | CraftSelectMenuLayer::DELETE);
    } else if (_data->getFolderType() == Folder::FAVORITE) {
        _craftMenu->show(CraftSelectMenuLayer::DELETE);
    }
}

LevelCard* LevelSelectScene::getPlayedStageCard() const
{
    return _stageSelectLayer->getFocusStageCard();
}

void LevelSelectScene::reloadData()
{
    _stageSelectLayer->reload();
}

void LevelSelectScene::onEnterTransitionDidFinish()
{
    PlinkoraScene::onEnterTransitionDidFinish();
    UserDefaultUtil::incrementCountForInterstitialAd();
    const stage::Area unlocked = LevelManager::getInstance()->setLatestAreaPlayableIfNeeded();
    if (unlocked != LevelManager::NO_AREA) {
        PopupManager::getInstance()->open(UnlockAreaPopup::create(unlocked, nullptr), this);
        reloadData();
    }
    runAction(platform::Sequence::create(platform::DelayTime::create(NOTICE_DELAY),
                                         platform::CallFunc::create([this] { showNotices(); })));
    if (!_stageSelectLayer->hasMyStage()) {
        _stageSelectLayer->showMyStageTop();
    }
    // The delete button stays while the open folder's own list (own stages or favourites) holds stages.
    const Folder::Type folder = _stageSelectLayer->getFolderType();
    const bool ownList = folder == Folder::MYSTAGE || folder == Folder::FAVORITE;
    if (!ownList || StageCraftManager::getInstance()->getStageNum(folder) == 0) {
        _craftMenu->hideDeleteButton(false);
    }
}

void LevelSelectScene::showNotices()
{
    if (showVersionUpPopupIfNeeded() || showAppropriatePopupIfNeeded()) {
        return;
    }
    for (pen::UnlockTriggerType trigger :
         {pen::OWN_MORE_THAN_6, pen::PLAY_ONE_STAGE_100, pen::CLEAR_3_IN_A_ROW_AFTER_200, pen::OWN_MORE_THAN_14}) {
        UnlockPenCategoryUtil::executeCustomEvent(trigger);
    }
}

bool LevelSelectScene::showVersionUpPopupIfNeeded()
{
    const VersionUpPopup::Type type =
        StatusManager::getInstance()->getVersion().force ? VersionUpPopup::FORCE : VersionUpPopup::NORMAL;
    return VersionUpPopupUtil::showVersionUpPopupIfNeeded(
        type,
        [](VersionUpPopup* popup, VersionUpPopup::Choice choice) {
            if (choice == VersionUpPopup::ALLOW) {
                zf::core::DeviceUtils::openUrl(
                    zf::core::ApplicationUtils::getStoreUrl(zf::core::ApplicationUtils::APPLICATION_PAGE));
                return;
            }
            PopupManager::getInstance()->close(popup);
        },
        this);
}

bool LevelSelectScene::showAppropriatePopupIfNeeded()
{
    if (LevelManager::getInstance()->isInTutorial()) {
        return false;
    }
    if (showVersionUpPopupIfNeeded()) {
        return true;
    }
    const StatusData::Information information = StatusManager::getInstance()->getInformation();
    if (InformationPopupUtil::showInformationPopupIfNeeded(information.id, information.imageUrl, nullptr, nullptr) ||
        ShareUtil::showRewardSharePopupIfNeeded()) {
        return true;
    }
    const bool review = ReviewPopupUtil::showCurrentVersionReviewPopupIfNeeded(
        [](ReviewPopup* popup, ReviewPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            if (choice == ReviewPopup::ALLOW) {
                ReviewPopupUtil::setCurrentVersionReviewed();
                zf::core::DeviceUtils::openUrl(
                    zf::core::ApplicationUtils::getStoreUrl(zf::core::ApplicationUtils::APPLICATION_PAGE_LINK));
            }
        },
        nullptr);
    if (review) {
        return true;
    }
    const StatusData::HouseAd houseAd = StatusManager::getInstance()->getHouseAd();
    return HouseAdPopupUtil::showHouseAdIfNeeded(
        houseAd.imageUrl,
        [houseAd](HouseAdPopup* popup, HouseAdPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            // The link comes from a downloaded file: only a secure address is opened.
            if (choice == HouseAdPopup::OPEN && isSecureUrl(houseAd.linkUrl)) {
                zf::core::DeviceUtils::openUrl(houseAd.linkUrl);
            }
        },
        nullptr);
}

void LevelSelectScene::onAndroidBackKeyTouched()
{
    if (PopupManager::getInstance()->informAndroidBackKeyEvent()) {
        return;
    }
    if (_stageSelectLayer->getMode() == LevelSelect::FOLDER_SELECT) {
        PlinkoraScene::onAndroidBackKeyTouched();
        return;
    }
    _stageSelectLayer->onFolderButtonTouched(nullptr);
}

void LevelSelectScene::onMenuButtonTouched(HomeMenuLayer::ButtonType button)
{
    switch (button) {
    case HomeMenuLayer::LOGO:
        onLogoTouched();
        break;
    case HomeMenuLayer::SHARE:
        onShareButtonTouched();
        break;
    case HomeMenuLayer::MAKE:
        onCraftButtonTouched();
        break;
    default:
        break;
    }
}

void LevelSelectScene::onLogoTouched()
{
    _stageSelectLayer->onFolderButtonTouched(nullptr);
}

void LevelSelectScene::onCraftButtonTouched()
{
    _stageSelectLayer->jumpToMyStage();
}

void LevelSelectScene::onStageSelectCancelled()
{
    _craftMenu->hideDeleteButton(true);
}

void LevelSelectScene::startPlayScene(zf::core::Scene* next, LevelCard* card, platform::Node* stageNode)
{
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
    if (folder == Folder::MYSTAGE && record.status == stage::remote::PRIVATE) {
        if (EditorScene* editor = EditorScene::create(EditorSceneData::create(stage))) {
            startPlayScene(editor, card, editor->getLevel());
        }
        return;
    }
    if (!record.stageId.empty()) {
        openStageDetail(card);
    }
}

void LevelSelectScene::openStageDetail(LevelCard* card)
{
    const std::shared_ptr<LevelCard> held = hold(card);
    const std::weak_ptr<int> alive = lifetime();
    CraftStageDetailPopupProcedure::process(
        CraftStageDetailPopupProcedure::STAGE_SELECT, CraftStageDetailPopup::BEGIN,
        card->getStageData()->getRemoteInformation(),
        [this, held, alive](CraftStageDetailPopup* popup, const stage::remote::Information& record,
                            CraftStageDetailPopup::Choice choice, toggle::state state) {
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
    popup->retain();
    const std::shared_ptr<CraftStageDetailPopup> held(popup, [](CraftStageDetailPopup* kept) { kept->release(); });
    return [held, type, state] {
        if (CraftReviewBoard* board = held->getReviewBoard()) {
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
        if (status != craft::response::DONE) {
            restore();
            return;
        }
        if (isShown(alive, this)) {
            _likeToggled = !_likeToggled;
        }
    });
}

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
            _favoriteToggled = !_favoriteToggled;
        }
    });
}

bool LevelSelectScene::updateStageInformationCacheIfNeeded(LevelCard* card)
{
    const stage::remote::Information& record = card->getStageData()->getRemoteInformation();
    std::map<craft::review::Type, bool> changes;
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
    return true;
}

void LevelSelectScene::onFestivalStageSelected(FestivalTableViewCell*, FestivalLevelCard* card)
{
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
    if (folder == Folder::FAVORITE || folder == Folder::MYSTAGE) {
        _craftMenu->hide();
    }
}

void LevelSelectScene::onDeleteButtonTouched()
{
    _stageSelectLayer->setRemovable(!_stageSelectLayer->isRemovable());
}

void LevelSelectScene::onAddButtonTouched()
{
    if (CraftTutorialManager::getInstance()->isTutorialNeeded()) {
        CraftTutorialManager::getInstance()->openTutorialStartPopup(this);
        return;
    }
    if (StageCraftManager::getInstance()->getStageNum(Folder::MYSTAGE) >=
        UserDataManager::getInstance()->getStageCreationLimit()) {
        const std::weak_ptr<int> alive = lifetime();
        PopupManager::getInstance()->open(
            LimitCreateStagePopup::create(_stageSelectLayer->getMode(),
                                          [this, alive](LimitCreateStagePopup::ActionType action) {
                                              if (isShown(alive, this) && action == LimitCreateStagePopup::DELETE &&
                                                  !_stageSelectLayer->isRemovable()) {
                                                  onDeleteButtonTouched();
                                              }
                                          }),
            nullptr);
        return;
    }
    CraftTemplateSelectScene* picker = CraftTemplateSelectScene::create(CraftTemplateSelectSceneData::create());
    if (picker == nullptr) {
        return;
    }
    TransitionCardTurnOver::setRect(getBoundingBox());
    zf::core::SceneManager::getInstance()->replaceScene(
        picker, zf::core::SceneTransitionData(TEMPLATE_TRANSITION_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnOver::create(duration, scene));
        }));
}

bool LevelSelectScene::stepBackFromEmptyCell(StageTableCell* cell)
{
    if (!cell->getStageCards().empty()) {
        return true;
    }
    StageTable* table = _stageSelectLayer->getStageTable();
    const int focused = table->getFocusIdx();
    if (focused < 1) {
        _craftMenu->hideDeleteButton(true);
        return false;
    }
    table->focus(focused - 1);
    return true;
}

void LevelSelectScene::removeStage(StageTableCell* cell, LevelCard* card)
{
    const std::shared_ptr<StageTableCell> heldCell = hold(cell);
    const std::shared_ptr<LevelCard> heldCard = hold(card);
    const std::weak_ptr<int> alive = lifetime();
    const stage::remote::Information record = card->getStageData()->getRemoteInformation();
    auto afterReload = [this, heldCell, alive] {
        if (!isShown(alive, this)) {
            return;
        }
        if (!stepBackFromEmptyCell(heldCell.get())) {
            _stageSelectLayer->showMyStageTop();
            return;
        }
        _stageSelectLayer->reload();
    };
    auto onDeleted = [this, heldCell, heldCard, alive, record, afterReload](ServiceCraftStageDeleteResponse* response) {
        LoadingManager::getInstance()->stopLoading();
        if (!isShown(alive, this)) {
            return;
        }
        // Only a confirmed delete takes the stage away.
        if (!response->getResult()) {
            showNetworkError();
            return;
        }
        UserDataManager* player = UserDataManager::getInstance();
        player->setPublishingStageCount(std::max(0, player->getPublishingStageCount() - 1));
        player->saveUserData();
        heldCell->removeLevelCard(heldCard.get(), Folder::MYSTAGE, [this, alive, afterReload] {
            if (!isShown(alive, this)) {
                return;
            }
            // The browser's reload stays silent on a failure; here the player is told.
            LoadingManager::getInstance()->startLoading();
            StageCraftManager::getInstance()->getRemoteStages(Folder::MYSTAGE,
                                                              [afterReload](craft::ValidationResult result) {
                                                                  LoadingManager::getInstance()->stopLoading();
                                                                  if (StageCraftManager::isRequestSuccess(result)) {
                                                                      afterReload();
                                                                  } else {
                                                                      showNetworkError();
                                                                  }
                                                              });
        });
    };
    PopupManager::getInstance()->open(
        DeleteStageConfirmPopup::create(
            record,
            [record, onDeleted](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
                PopupManager::getInstance()->close(popup);
                if (choice != CraftConfirmPopup::ALLOW) {
                    return;
                }
                LoadingManager::getInstance()->startLoading();
                CraftService::postStageDelete(ServiceCraftStageDeleteRequest::create(record.stageId), onDeleted,
                                              [](zf::core::ServiceFailureResponse*) {
                                                  LoadingManager::getInstance()->stopLoading();
                                                  showNetworkError();
                                              });
            }),
        nullptr);
}

void LevelSelectScene::cancelFavorite(StageTableCell* cell, LevelCard* card)
{
    const std::shared_ptr<StageTableCell> heldCell = hold(cell);
    const std::shared_ptr<LevelCard> heldCard = hold(card);
    const std::weak_ptr<int> alive = lifetime();
    const stage::remote::Information record = card->getStageData()->getRemoteInformation();
    auto onRemoved = [this, heldCell, heldCard, alive, record](ServiceCraftStageFavoriteResponse* response) {
        LoadingManager::getInstance()->stopLoading();
        if (!isShown(alive, this)) {
            return;
        }
        // Only status 0 says the favourite is gone.
        if (response->getStatus() != craft::response::DONE) {
            showNetworkError();
            return;
        }
        heldCell->removeLevelCard(heldCard.get(), Folder::FAVORITE, [this, heldCell, heldCard, alive, record] {
            if (!isShown(alive, this)) {
                return;
            }
            StageCraftManager* catalogue = StageCraftManager::getInstance();
            catalogue->removeStage(record, Folder::FAVORITE);
            catalogue->decrementOffset(Folder::FAVORITE);
            if (stepBackFromEmptyCell(heldCell.get())) {
                _stageSelectLayer->reload();
            }
        });
    };
    PopupManager::getInstance()->open(
        CancelFavoriteConfirmPopup::create(
            record,
            [record, onRemoved](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
                PopupManager::getInstance()->close(popup);
                if (choice != CraftConfirmPopup::ALLOW) {
                    return;
                }
                LoadingManager::getInstance()->startLoading();
                CraftService::postStageFavorite(
                    ServiceCraftStageFavoriteRequest::create(record.stageId, ServiceCraftStageFavoriteRequest::REMOVE),
                    onRemoved, [](zf::core::ServiceFailureResponse*) {
                        LoadingManager::getInstance()->stopLoading();
                        showNetworkError();
                    });
            }),
        nullptr);
}

void LevelSelectScene::onShareButtonTouched()
{
    if (_stageSelectLayer->getFolderType() == Folder::BASIC &&
        _stageSelectLayer->getMode() == LevelSelect::STAGE_SELECT) {
        shareStageProgress();
    } else {
        shareApplication();
    }
}

void LevelSelectScene::shareApplication()
{
    const std::weak_ptr<int> alive = lifetime();
    ImageUtil::saveStaticShareImage(
        SHARE_LARGE_IMAGE, [this, alive](platform::RenderTexture*, const std::string& path) {
            if (!isShown(alive, this)) {
                return;
            }
            platform::Sprite* preview = platform::Sprite::createWithSpriteFrameName(SHARE_SMALL_IMAGE);
            if (preview != nullptr) {
                DropShadow::create(preview);
            }
            openSharePopup(SHARE_GAME_TEXT, path, preview, false);
        });
}

void LevelSelectScene::shareStageProgress()
{
    const std::vector<stage::Index> indexes = _stageSelectLayer->getStageIndexes();
    if (indexes.empty()) {
        shareApplication();
        return;
    }
    std::vector<int> stages;
    for (const stage::Index& index : indexes) {
        stages.push_back(index.stage);
    }
    const std::weak_ptr<int> alive = lifetime();
    ImageUtil::saveStageListShareImage(
        indexes.front().area, stages, [this, alive, stages](platform::RenderTexture* texture, const std::string& path) {
            if (!isShown(alive, this)) {
                return;
            }
            platform::Node* preview = platform::Node::create();
            if (texture != nullptr) {
                platform::Sprite* picture = texture->getSprite();
                preview->setContentSize(picture->getContentSize() * SHARE_PREVIEW_SCALE);
                texture->setScale(SHARE_PREVIEW_SCALE);
                texture->setPosition(
                    PointUtils::pointToParent(texture, preview, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
                preview->addChild(texture);
            }
            if (stages.size() > SHARE_SMALL_PREVIEW_STAGES) {
                preview->setScale(SHARE_PREVIEW_SCALE);
            }
            DropShadow::create(preview);
            openSharePopup(SHARE_AREA_TEXT, path, preview, true);
        });
}

void LevelSelectScene::openSharePopup(const std::string& textKey, const std::string& imagePath, platform::Node* preview,
                                      bool stageProgress)
{
    zf::core::ShareContent content;
    content.setText(LocalizeManager::getInstance()->localize(textKey));
    content.setUrl(ShareUtil::SHARE_SITE_URL);
    content.setTags({ShareUtil::SHARE_HASHTAG});
    content.setLocalImage(imagePath);
    const int screen = stageProgress ? SHARE_STAGE_PROGRESS_SCREEN : SHARE_APPLICATION_SCREEN;
    sendScreen(screen);
    auto onResult = [stageProgress, screen](SharePopup::ShareResult result) {
        if (result != SharePopup::HANDED_OVER) {
            return;
        }
        UserDefaultUtil::increment(user_default::CustomEvent::SHARE_COUNT);
        UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_10);
        if (stageProgress) {
            sendScreen(screen);
        }
        AnalyticsUtil::sendEvent(analytics::event::share::PLINKORA);
    };
    PopupManager::getInstance()->open(SharePopup::create(content, preview, onResult, false), nullptr);
}
