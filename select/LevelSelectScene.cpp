/*
 * Builds the hub and routes its input. initialize() keeps the scene data first, because the home
 * menu, the browser and the opening view read their mode, folder and index from it. The browser
 * takes the height the home menu leaves, so the menu has to be built before it. Touches come back
 * through listener lambdas into the scene's own methods. Popups, the area unlock and the notices
 * wait for onEnterTransitionDidFinish().
 */
#include "select/LevelSelectScene.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "craft/service/StageCraftManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "menu/UnlockAreaPopup.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "select/CraftSelectMenuLayer.h"
#include "select/LevelSelectSceneData.h"
#include "select/StageSelectLayer.h"
#include "select/table/StageTableCell.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"

#include <new>

using zf::core::PointUtils;

namespace {

// Turns an area and stage pair into a position in a festival pack's flat stage list: area 2, stage
// 3 gives 2 * 12 + 3 = 27.
constexpr int STAGES_PER_AREA = 12;

} // namespace

LevelSelectScene* LevelSelectScene::create(LevelSelectSceneData* data)
{
    // A failed allocation yields null here instead of throwing, and the condition below tests for
    // it and for null data before it calls init().
    auto* scene = new (std::nothrow) LevelSelectScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && data != nullptr && scene->init(data));
}

LevelSelectScene::~LevelSelectScene()
{
    // Pairs with the retain taken in initialize(); the pointer is still null if initialisation
    // stopped before that step.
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
    // The downcast relies on create() accepting nothing but a LevelSelectSceneData.
    platform::assignRetained(_data, static_cast<LevelSelectSceneData*>(sceneData));
    // The paper is optional: without it the hub still opens, while a missing menu or browser makes
    // initialisation fail.
    if (GraphPaper* paper = GraphPaper::create(getContentSize())) {
        addChild(paper);
    }
    addHomeMenu();
    // The menu is tested first because addStageSelectLayer() reads its height.
    if (_homeMenu == nullptr || !addStageSelectLayer()) {
        return false;
    }
    addCraftMenu();
    if (_craftMenu == nullptr) {
        return false;
    }
    // Has to come last, since it calls show() on both the browser and the craft menu.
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
    // The browser fills what the menu leaves: a scene 960 high with a menu of 100 gives it 860.
    const platform::Size size(getContentSize().width, getContentSize().height - _homeMenu->getContentSize().height);
    StageData* focus = StageData::create(_data->getIndex(), _data->getFolderType() == Folder::BASIC);
    _stageSelectLayer = StageSelectLayer::create(focus, size);
    if (_stageSelectLayer == nullptr) {
        return false;
    }
    // A festival index is turned into a list position. Area 1, stage 4 gives 16, which needs a
    // pack of at least 17 stages; with no current pack or a position outside the list, the
    // festival focus is left unset.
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
    // Some of these handlers use _craftMenu without a null test, and it does not exist yet.
    // initialize() creates it before showOpeningView() drives the browser.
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
    // Starts hidden; showOpeningView() brings it out for own stages and favourites only.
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
    // Stage select and any value outside the enum end up here, and this is the one opening view
    // that can show the craft menu. The button flags are combined as bits: own stages get both,
    // favourites only the delete button.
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
    // The flags are first shown by popups: they load over the next frames, not in the entrance.
    SpriteFrameManager::getInstance()->readDeferredSpriteFramesInBands(sprite::COUNTRIES);
    UserDefaultUtil::incrementCountForInterstitialAd();
    // NO_AREA means nothing was unlocked. Otherwise the browser was built before the area became
    // playable, so it has to be reloaded.
    const stage::Area unlocked = LevelManager::getInstance()->setLatestAreaPlayableIfNeeded();
    if (unlocked != LevelManager::NO_AREA) {
        PopupManager::getInstance()->open(UnlockAreaPopup::create(unlocked, nullptr), this);
        reloadData();
    }
    // The delay puts the notices on a later frame, after the rest of this method has settled the
    // browser and the craft menu.
    runAction(platform::Sequence::create(platform::DelayTime::create(NOTICE_DELAY),
                                         platform::CallFunc::create([this] { showNotices(); })));
    if (!_stageSelectLayer->hasMyStage()) {
        _stageSelectLayer->showMyStageTop();
    }
    // The delete button stays while the open folder's own list (own stages or favourites) holds stages.
    const Folder::Type folder = _stageSelectLayer->getFolderType();
    const bool ownList = folder == Folder::MYSTAGE || folder == Folder::FAVORITE;
    // The count is asked only for the two own lists; in any other folder the first test already
    // hides the button.
    if (!ownList || StageCraftManager::getInstance()->getStageNum(folder) == 0) {
        _craftMenu->hideDeleteButton(false);
    }
}

void LevelSelectScene::onAndroidBackKeyTouched()
{
    // The order matters: an open popup gets the key first, then the folder view hands it to the
    // base scene, and every other view treats it like a touch on the logo.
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
