#include "select/StageSelectLayer.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/common/StringUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "core/ApplicationUtils.h"
#include "core/DeviceUtils.h"
#include "core/PointUtils.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/localize/LabelUtils.h"
#include "craft/play/BasicFolderLockedPopup.h"
#include "craft/service/StageCraftManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalRemainData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalFolder.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/hub/FestivalTable.h"
#include "festival/popup/FestivalProfilePopup.h"
#include "festival/popup/FestivalProgressPopup.h"
#include "festival/popup/FestivalTermOverPopup.h"
#include "festival/popup/FestivalUnlockAreaPopupUtil.h"
#include "festival/web/FestivalService.h"
#include "festival/web/ServiceFestivalInfoRequest.h"
#include "festival/web/ServiceFestivalInfoResponse.h"
#include "game/area/LevelManager.h"
#include "game/area/hint/TutorialMask.h"
#include "game/scene/StageData.h"
#include "menu/notice/VersionUpPopup.h"
#include "menu/profile/GameCenterLoginPopup.h"
#include "menu/profile/ProfilePicture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "select/StageDataUtil.h"
#include "select/table/AreaTable.h"
#include "select/table/AreaTableCell.h"
#include "select/table/Folder.h"
#include "select/table/FolderTable.h"
#include "select/table/FolderTableCell.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "service/share/ShareUtil.h"
#include "ui/AlignedNode.h"
#include "ui/CountryFlag.h"
#include "ui/LevelCard.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <memory>
#include <new>
#include <string>

using zf::core::PointUtils;
using HPos = zf::core::PointUtils::HPos;
using VPos = zf::core::PointUtils::VPos;

namespace {

constexpr float TABLE_SHOW_DELAY = 0.25f;
constexpr float FOLDER_LANDING_DELAY = 0.75f;
constexpr float JUMP_RETRY_DELAY = 0.78f;
constexpr float MASK_FADE_SECONDS = 0.1f;
constexpr float STAGE_MASK_DELAY = 0.4f;
constexpr float AREA_MASK_RAISE = 20.0f;
constexpr float AREA_MASK_CURSOR_SCALE = 1.0f;
constexpr float STAGE_MASK_CURSOR_SCALE = 0.8f;
constexpr int MASK_Z_ORDER = 2;
constexpr int MENU_Z_ORDER = 1;
constexpr float FOLDER_BUTTON_SCALE = 0.6f;
const PointUtils::Margin FOLDER_BUTTON_MARGIN(40.0f, 18.0f);
const PointUtils::Margin FESTIVAL_BUTTON_MARGIN(40.0f, 20.0f);
const PointUtils::Margin USER_BUTTON_MARGIN(36.0f, 13.0f);
const PointUtils::Margin FLAG_MARGIN(-13.0f, -14.0f);
constexpr float BUTTON_SHOW_SCALE_SECONDS = 0.4f;
constexpr float BUTTON_SHOW_FADE_SECONDS = 0.2f;
constexpr float BUTTON_HIDE_SECONDS = 0.2f;
constexpr float BUTTON_HIDDEN_SCALE = 0.3f;
constexpr float FLYING_CARD_WIDTH = 170.0f;
constexpr int FIRST_FESTIVAL_THEME = 1;
constexpr int LAST_FESTIVAL_THEME = 6;
constexpr int SHARE_OFFER_EVERY = 3;
constexpr int USER_NAME_LENGTH = 12;
constexpr float USER_NAME_FONT_SIZE = 30.0f;
const platform::Color3B USER_NAME_COLOR(69, 69, 69);
constexpr float MY_STAGE_START_ROTATION = -10.0f;
constexpr float MY_STAGE_START_SCALE = 0.1f;
constexpr float MY_STAGE_HIDDEN_SCALE = 0.3f;
constexpr float MY_STAGE_BUTTON_DELAY = 0.4f;
constexpr float MY_STAGE_BUTTON_FADE_SECONDS = 0.3f;
constexpr float MY_STAGE_BUTTON_HIDE_SECONDS = 0.2f;
constexpr int MY_STAGE_FONT_SIZE = 30;
const platform::Color3B MAIN_COLOR(55, 163, 233);

// Keeps an engine object alive for as long as any copy of a callback holds it.
template <typename T>
std::shared_ptr<T> holdRetained(T* object)
{
    if (object != nullptr) {
        object->retain();
    }
    return std::shared_ptr<T>(object, [](T* held) { platform::safeRelease(held); });
}

platform::ActionInterval* easeOut(platform::ActionInterval* action)
{
    return platform::EaseAction::create(action, platform::EaseCurve::QuadraticOut);
}

platform::Vec2 screenPosition(platform::Node* node)
{
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

void openNetworkError()
{
    PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), nullptr);
}

bool isUserStageWithoutStructure(const StageData* data)
{
    return data != nullptr && data->getType() == StageData::USER && data->getRemoteInformation().structure.empty();
}

} // namespace

StageSelectLayer::EventListener* StageSelectLayer::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr && listener->init());
}

StageSelectLayer* StageSelectLayer::create(StageData* focus, const platform::Size& size)
{
    auto* layer = new (std::nothrow) StageSelectLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithFocus(focus, size));
}

StageSelectLayer::~StageSelectLayer()
{
    FestivalManager::getInstance()->removeObserver(this);
    // The mask belongs to the scene, which is going too.
    platform::safeRelease(_tutorialMask);
    platform::safeRelease(_festivalFocusStageData);
}

bool StageSelectLayer::initWithFocus(StageData* focus, const platform::Size& size)
{
    if (!AbstractStageSelectLayer::initWithFocus(focus, size)) {
        return false;
    }
    _folderTable = FolderTable::create(size);
    if (_folderTable == nullptr) {
        return false;
    }
    addChild(_folderTable);
    FolderTable::EventListener* folderListener = FolderTable::EventListener::create();
    folderListener->onFolderSelected = [this](FolderTableCell* cell, Folder* folder) {
        onFolderSelected(cell, folder);
    };
    _folderTable->setEventListener(folderListener);

    makeAreaTable(size);
    _menu = platform::Menu::create();
    _folderButton = Folder::create(Folder::BASIC);
    if (_areaTable == nullptr || _menu == nullptr || _folderButton == nullptr) {
        return false;
    }
    _menu->setContentSize(size);
    _menu->setPosition(platform::Vec2::ZERO);
    addChild(_menu, MENU_Z_ORDER);

    _folderButton->setCallback([this](platform::Ref* sender) { onFolderButtonTouched(sender); });
    _folderButton->clearCards();
    _folderButton->setScale(FOLDER_BUTTON_SCALE);
    _folderButton->setPosition(
        PointUtils::pointToParent(_folderButton, this, HPos::LEFT, VPos::BOTTOM, FOLDER_BUTTON_MARGIN));
    _folderButton->setEnabled(true);
    _menu->addChild(_folderButton);
    _folderButtonHome = _folderButton->getPosition();

    FestivalManager* festivals = FestivalManager::getInstance();
    if (FestivalDisplayData* display = festivals->getDisplayData()) {
        destroyAndMakeFestivalFolderButton(display->getRemainData(),
                                           static_cast<festival::folder::Type>(display->getFestivalId()));
    }
    makeUserInformationButton();
    if (_userInformationButton != nullptr) {
        _userInformationButton->setVisible(false);
    }
    _folderTable->hide();
    hideFolder();
    festivals->addObserver(this);
    return true;
}

void StageSelectLayer::makeAreaTable(const platform::Size& size)
{
    _areaTable = AreaTable::create(size);
    if (_areaTable == nullptr) {
        return;
    }
    addChild(_areaTable);
    AreaTable::EventListener* listener = AreaTable::EventListener::create();
    listener->areaTableDidScroll = [this](StageData* data) { areaTableDidScroll(data); };
    listener->onAreaSelected = [this](AreaTableCell* cell) { onAreaSelected(cell); };
    _areaTable->setEventListener(listener);
    _areaTable->hide();
}

StageSelectLayer::EventListener* StageSelectLayer::listener() const
{
    return dynamic_cast<EventListener*>(getEventListener());
}

void StageSelectLayer::after(float seconds, const std::function<void()>& step)
{
    runAction(platform::Sequence::create(platform::DelayTime::create(seconds), platform::CallFunc::create(step)));
}

// ---- Views ----

void StageSelectLayer::show(LevelSelect::Mode mode)
{
    setMode(mode);
    const Folder::Type folder = getFolderType();
    const bool tutorial = LevelManager::getInstance()->isInTutorial();
    switch (mode) {
    case LevelSelect::FOLDER_SELECT:
        _folderTable->focus(folder);
        _folderTable->show();
        break;
    case LevelSelect::AREA_SELECT:
        _areaTable->reloadData(folder);
        _areaTable->show();
        getStageTable()->hide();
        showFolder(folder);
        if (folder != Folder::BASIC) {
            if (_festivalFolderButton != nullptr) {
                _festivalFolderButton->setVisible(false);
            }
            hideFestivalButton();
        }
        if (tutorial) {
            showAreaMask();
        } else if (getFocusStageData() != nullptr) {
            _areaTable->focus(StageDataUtil::getAreaCellIdxFromStageDataIndex(getFocusStageData()->getIndex(), folder));
        }
        break;
    case LevelSelect::STAGE_SELECT:
        AbstractStageSelectLayer::show(mode);
        _areaTable->hide();
        showFolder(folder);
        if (folder != Folder::BASIC) {
            if (_festivalFolderButton != nullptr) {
                _festivalFolderButton->setVisible(false);
            }
            hideFestivalButton();
            showMyStageTop();
        }
        if (tutorial) {
            showStageMask(0.0f);
            hideFolder();
        }
        break;
    case LevelSelect::FESTIVAL_TABLE:
        hideFolder();
        destroyAndMakeFestivalTable(FestivalManager::getInstance()->getCurrentPackData(), _areaTable->getViewSize());
        showFestivalBackButton();
        if (_festivalFolderButton != nullptr) {
            _festivalFolderButton->setVisible(false);
        }
        if (_festivalTable != nullptr) {
            _festivalTable->show();
        }
        break;
    case LevelSelect::BUILDER_STAGES:
        hideFolder();
        if (_festivalFolderButton != nullptr) {
            _festivalFolderButton->setVisible(false);
        }
        AbstractStageSelectLayer::show(mode);
        _areaTable->hide();
        showUserInformationButton();
        break;
    default:
        break;
    }
}

void StageSelectLayer::reload()
{
    const Folder::Type folder = getFolderType();
    StageTable* stages = getStageTable();
    if (getMode() == LevelSelect::AREA_SELECT) {
        const platform::Vec2 offset = _areaTable->getContentOffset();
        _areaTable->reloadData(folder);
        _areaTable->setContentOffset(offset, false);
        return;
    }
    if (getMode() != LevelSelect::STAGE_SELECT) {
        return;
    }
    const int focusIndex = stages->getFocusIdx();
    if (!_removable) {
        stages->reloadData(folder);
        stages->focus(focusIndex);
        return;
    }
    const platform::Vec2 offset = stages->getContentOffset();
    stages->reloadData(folder);
    stages->setContentOffset(offset, false);
    if (auto* cell = dynamic_cast<StageTableCell*>(stages->cellAtIndex(focusIndex))) {
        stages->focus(focusIndex);
        cell->showRemoveButtons(false);
    }
    setFocusStageData(StageDataUtil::getDefaultStageData(folder));
}

std::vector<stage::Index> StageSelectLayer::getStageIndexes() const
{
    std::vector<stage::Index> indexes;
    StageTableCell* cell = getMode() == LevelSelect::STAGE_SELECT ? getStageTable()->getFocusedCell() : nullptr;
    if (cell == nullptr) {
        return indexes;
    }
    for (LevelCard* card : cell->getStageCards()) {
        if (card->getStageData() != nullptr) {
            indexes.push_back(card->getStageData()->getIndex());
        }
    }
    return indexes;
}

bool StageSelectLayer::isAnimating() const
{
    return _folderTable->isAnimating() || _areaTable->isAnimating() || getStageTable()->isAnimating() ||
        (_festivalTable != nullptr && _festivalTable->isAnimating());
}

void StageSelectLayer::showFolder(Folder::Type type)
{
    _folderButton->setType(type);
    _folderButton->setVisible(true);
    setFolderType(type);
}

void StageSelectLayer::hideFolder()
{
    _folderButton->setVisible(false);
}

// ---- Story tutorial masks ----

void StageSelectLayer::showAreaMask()
{
    _areaTable->focus(StageDataUtil::getAreaCellIdxFromStageDataIndex(stage::Index(0, 0), getFolderType()));
    const platform::Size level = WindowUtil::getLevelSize();
    const platform::Size& content = getContentSize();
    const platform::Rect window(content.width / 2 - level.width / 4,
                                content.height / 2 - level.height / 4 + AREA_MASK_RAISE, level.width / 2,
                                level.height / 2);
    TutorialMask* mask = TutorialMask::create(window);
    mask->addCursor(platform::Vec2(window.getMidX(), window.getMidY()), AREA_MASK_CURSOR_SCALE, 0.0f);
    addTutorialMask(mask, 0.0f);
    _areaTable->setScrollEnabled(false);
    hideFolder();
}

void StageSelectLayer::showStageMask(float delay)
{
    StageTable* stages = getStageTable();
    StageTableCell* cell = stages->getFocusedCell();
    LevelCard* card = cell != nullptr ? cell->getStageCard(stage::Index(0, 0)) : nullptr;
    if (card == nullptr) {
        return;
    }
    const platform::Size& size = card->getContentSize();
    const platform::Vec2 centre = cell->calcCardPosition(0, stages->getStagePerCell(), size);
    const platform::Rect window(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    TutorialMask* mask = TutorialMask::create(window);
    mask->addCursor(centre, STAGE_MASK_CURSOR_SCALE, 0.0f);
    addTutorialMask(mask, delay);
    stages->setScrollEnabled(false);
}

void StageSelectLayer::addTutorialMask(TutorialMask* mask, float delay)
{
    // The hub's own scene: while the hub turns in, the running scene is still the one it replaces.
    platform::Scene* scene = getScene();
    if (mask == nullptr || scene == nullptr) {
        return;
    }
    removeTutorialMask();
    mask->setOpacity(0);
    scene->addChild(mask, MASK_Z_ORDER);
    mask->runAction(
        platform::Sequence::create(platform::DelayTime::create(delay), platform::FadeIn::create(MASK_FADE_SECONDS)));
    platform::assignRetained(_tutorialMask, mask);
}

void StageSelectLayer::removeTutorialMask()
{
    if (_tutorialMask == nullptr) {
        return;
    }
    _tutorialMask->stopAllActions();
    _tutorialMask->runAction(
        platform::Sequence::create(platform::FadeOut::create(MASK_FADE_SECONDS), platform::RemoveSelf::create()));
    platform::safeRelease(_tutorialMask);
}

// ---- Navigation ----

void StageSelectLayer::onFolderSelected(FolderTableCell* /*cell*/, Folder* folder)
{
    if (folder == nullptr) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::TRANSITION);
    const Folder::Type type = folder->getType();
    if (type == Folder::BASIC || type == Folder::ONE_BUILDER) {
        reloadAreaTable(folder);
        return;
    }
    LoadingManager::getInstance()->startLoading();
    if ((type == Folder::FAVORITE || type == Folder::MYSTAGE) &&
        !zf::core::GamePlatformManager::getInstance()->isConnected()) {
        LoadingManager::getInstance()->stopLoading();
        PopupManager::getInstance()->open(GameCenterLoginPopup::create(nullptr), nullptr);
        return;
    }
    getRemoteDataWithFolder(folder);
}

void StageSelectLayer::reloadAreaTable(Folder* folder)
{
    const Folder::Type type = folder->getType();
    _folderButton->setType(type);
    setFolderType(type);
    setFocusStageData(StageDataUtil::getDefaultStageData(type));
    _folderTable->hideWithAnimation();
    hideMyStageTop();
    const stage::Index focus = getFocusStageData() != nullptr ? getFocusStageData()->getIndex() : stage::Index();
    if (folder->canPassAreaSelect()) {
        showMyStageTop();
        StageTable* stages = getStageTable();
        stages->reloadData(type);
        stages->focus(StageDataUtil::getStageCellIdxFromStageDataIndex(focus, stages->isAffordEnoughSpace(), type));
        after(TABLE_SHOW_DELAY, [stages] { stages->hide(); });
        animateFolderFtoS();
        setMode(LevelSelect::STAGE_SELECT);
    } else {
        _areaTable->reloadData(type);
        _areaTable->focus(StageDataUtil::getAreaCellIdxFromStageDataIndex(focus, type));
        after(TABLE_SHOW_DELAY, [this] { _areaTable->showWithAnimation(); });
        animateFolderFtoA();
        setMode(LevelSelect::AREA_SELECT);
    }
    if (EventListener* events = listener(); events != nullptr && events->onFolderSelected) {
        events->onFolderSelected(type);
    }
}

void StageSelectLayer::onAreaSelected(AreaTableCell* cell)
{
    StageData* data = cell != nullptr ? cell->getStageData() : nullptr;
    if (data == nullptr) {
        return;
    }
    const int area = data->getIndex().area;
    if (_folderButton->getType() == Folder::BASIC && !LevelManager::getInstance()->isPlayable(area)) {
        return;
    }
    if (_tutorialMask != nullptr) {
        if (area != 0) {
            return;
        }
        removeTutorialMask();
    }
    SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    const Folder::Type type = getFolderType();
    StageCraftManager::getInstance()->setCurrentAreaIdx(type, static_cast<int>(cell->getIdx()));
    if (type == Folder::HOT || type == Folder::LEVEL) {
        getRemoteDataWithCell(cell);
    } else {
        stageReloadAndThrowEvent(cell);
    }
}

void StageSelectLayer::stageReloadAndThrowEvent(AreaTableCell* cell)
{
    const Folder::Type type = getFolderType();
    StageTable* stages = getStageTable();
    StageData* data = cell->getStageData();
    stages->reloadData(type);
    if (type == Folder::PICKUP || type == Folder::HOT || type == Folder::LEVEL || data == nullptr) {
        stages->focus(0);
    } else {
        stages->focus(
            StageDataUtil::getStageCellIdxFromStageDataIndex(data->getIndex(), stages->isAffordEnoughSpace(), type));
    }
    stages->showWithAnimation();
    setFocusStageData(data);
    _areaTable->hideWithAnimation();
    setMode(LevelSelect::STAGE_SELECT);
    if (LevelManager::getInstance()->isInTutorial()) {
        showStageMask(STAGE_MASK_DELAY);
    }
    if (EventListener* events = listener(); events != nullptr && events->onAreaSelected) {
        events->onAreaSelected();
    }
}

void StageSelectLayer::onStageSelected(StageTableCell* cell, LevelCard* card)
{
    StageData* data = card != nullptr ? card->getStageData() : nullptr;
    if (data == nullptr) {
        return;
    }
    if (getFolderType() == Folder::BASIC && card->isLocked()) {
        return;
    }
    if (_tutorialMask != nullptr && data->getIndex() != stage::Index(0, 0)) {
        return;
    }
    AbstractStageSelectLayer::onStageSelected(cell, card);
    if (EventListener* events = listener(); events != nullptr && events->onStageSelected) {
        events->onStageSelected(cell, card, isRemovable());
    }
}

void StageSelectLayer::onStageSelectCancelled()
{
    onFolderButtonTouched(nullptr);
}

void StageSelectLayer::areaTableDidScroll(StageData* data)
{
    setFocusStageData(data);
}

void StageSelectLayer::stageTableDidScroll(StageData* data)
{
    AbstractStageSelectLayer::stageTableDidScroll(data);
    if (!_removable) {
        return;
    }
    StageTable* stages = getStageTable();
    if (StageTableCell* focused = stages->getFocusedCell(); focused != nullptr && !focused->isShowingRemoveButton()) {
        focused->showRemoveButtons(true);
    }
    if (auto* before = dynamic_cast<StageTableCell*>(stages->cellAtIndex(stages->getFocusIdx() - 1))) {
        before->hideRemoveButtons(false);
    }
}

LevelCard* StageSelectLayer::getFocusStageCard()
{
    if (getMode() != LevelSelect::FESTIVAL_TABLE) {
        return AbstractStageSelectLayer::getFocusStageCard();
    }
    if (_festivalTable == nullptr || _festivalFocusStageData == nullptr) {
        return nullptr;
    }
    return _festivalTable->getStageCard(_festivalFocusStageData->getIndex());
}

void StageSelectLayer::onFolderButtonTouched(platform::Ref* /*sender*/)
{
    if (isAnimating() || LevelManager::getInstance()->isInTutorial()) {
        return;
    }
    if (UserDataManager::getInstance()->isBeginner()) {
        const auto close = [](BasicFolderLockedPopup* popup) { PopupManager::getInstance()->close(popup); };
        PopupManager::getInstance()->open(BasicFolderLockedPopup::create(BEGINNER_CLEAR_COUNT, close), nullptr);
        return;
    }
    switch (getMode()) {
    case LevelSelect::AREA_SELECT:
        backToFolders(false);
        break;
    case LevelSelect::STAGE_SELECT:
        if (_folderButton->canPassAreaSelect()) {
            backToFolders(true);
        } else {
            _areaTable->reloadData(getFolderType());
            if (getFocusStageData() != nullptr) {
                _areaTable->focus(
                    StageDataUtil::getAreaCellIdxFromStageDataIndex(getFocusStageData()->getIndex(), getFolderType()));
            }
            _areaTable->showWithAnimation();
            getStageTable()->hideWithAnimation();
            setMode(LevelSelect::AREA_SELECT);
        }
        break;
    case LevelSelect::FESTIVAL_TABLE:
        closeFestivalAndShowFolderSelect();
        break;
    case LevelSelect::BUILDER_STAGES:
        closeUserStageAndShowFolderSelect();
        break;
    default:
        break;
    }
    if (EventListener* events = listener(); events != nullptr && events->onFolderButtonSelected) {
        events->onFolderButtonSelected(getFolderType(), getMode());
    }
}

void StageSelectLayer::backToFolders(bool fromStageView)
{
    showFestivalButton();
    _folderTable->reloadData();
    _folderTable->focus(getFolderType());
    after(TABLE_SHOW_DELAY, [this] { _folderTable->showWithAnimation(); });
    if (fromStageView) {
        setRemovable(false);
        getStageTable()->hide();
        hideMyStageTop();
        animateFolderStoF();
    } else {
        _areaTable->hideWithAnimation();
        animateFolderAtoF();
    }
    setMode(LevelSelect::FOLDER_SELECT);
}

void StageSelectLayer::showFolderTableFocused(Folder::Type focus)
{
    _folderTable->reloadData();
    _folderTable->focus(focus);
    _folderTable->showWithAnimation();
}

// ---- Fly animations ----

void StageSelectLayer::animateFolderFtoA()
{
    animateFolderFtoA(true);
}

void StageSelectLayer::animateFolderFtoA(bool withCards)
{
    flyFolder(false, false, withCards);
}

void StageSelectLayer::animateFolderAtoF()
{
    animateFolderAtoF(true);
}

void StageSelectLayer::animateFolderAtoF(bool withCards)
{
    flyFolder(true, false, withCards);
    after(ANIMATION_SECONDS, [this] { hideFolder(); });
}

void StageSelectLayer::animateFolderFtoS()
{
    animateFolderFtoS(true);
}

void StageSelectLayer::animateFolderFtoS(bool withCards)
{
    flyFolder(false, true, withCards);
    StageTable* stages = getStageTable();
    after(FOLDER_LANDING_DELAY, [stages] { stages->show(); });
}

void StageSelectLayer::animateFolderStoF()
{
    animateFolderStoF(true);
}

void StageSelectLayer::animateFolderStoF(bool withCards)
{
    flyFolder(true, true, withCards);
    after(ANIMATION_SECONDS, [this] { hideFolder(); });
}

bool StageSelectLayer::handsOverCards(bool stageView) const
{
    if (!isUserStageWithoutStructure(getFocusStageData())) {
        return true;
    }
    return stageView && StageCraftManager::getInstance()->getStageNum(getFolderType()) != 0;
}

void StageSelectLayer::flyFolder(bool toFolderTable, bool stageView, bool withCards)
{
    Folder* focused = _folderTable->getFocusedFolder();
    if (focused == nullptr) {
        return;
    }
    Folder::CardList cards;
    if (withCards && handsOverCards(stageView)) {
        if (stageView) {
            if (StageTableCell* cell = getStageTable()->getFocusedCell()) {
                cards.assign(cell->getStageCards().begin(), cell->getStageCards().end());
            }
        } else if (AreaTableCell* cell = _areaTable->getFocusedCell()) {
            cards = cell->getCards();
        }
    }
    const platform::Vec2 folderPlace = screenPosition(focused);
    if (toFolderTable) {
        focused->runAction(platform::Sequence::create(
            platform::Hide::create(), platform::DelayTime::create(ANIMATION_SECONDS), platform::Show::create()));
        if (stageView) {
            _folderButton->animateStoF(_folderButtonHome, folderPlace, cards);
        } else {
            _folderButton->animateAtoF(_folderButtonHome, folderPlace, cards);
        }
        return;
    }
    focused->setVisible(false);
    _folderButton->setType(focused->getType());
    _folderButton->setVisible(true);
    if (stageView) {
        _folderButton->animateFtoS(folderPlace, _folderButtonHome, cards);
    } else {
        _folderButton->animateFtoA(folderPlace, _folderButtonHome, cards);
    }
}

// ---- Delete mode ----

void StageSelectLayer::setRemovable(bool removable)
{
    _removable = removable;
    StageTable* stages = getStageTable();
    if (removable) {
        if (StageTableCell* cell = stages->getFocusedCell()) {
            cell->showRemoveButtons(true);
        }
        return;
    }
    const int cells = StageDataUtil::getStageCellNum(getFolderType(), stages->isAffordEnoughSpace());
    for (int index = 0; index < cells; ++index) {
        if (auto* cell = dynamic_cast<StageTableCell*>(stages->cellAtIndex(index))) {
            cell->hideRemoveButtons(true);
        }
    }
}

// ---- User-made stages ----

void StageSelectLayer::getRemoteDataWithFolder(Folder* folder)
{
    const Folder::Type type = folder->getType();
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    catalogue->resetRemoteSerarchOffset(type);
    const std::weak_ptr<int> alive = _lifetime;
    const std::shared_ptr<Folder> held = holdRetained(folder);
    catalogue->getRemoteStages(type, [this, alive, held, type](craft::ValidationResult result) {
        if (alive.expired()) {
            return;
        }
        LoadingManager::getInstance()->stopLoading();
        if (StageCraftManager::isRequestSuccess(result) || !StageCraftManager::getInstance()->getStages(type).empty()) {
            hideFestivalButton();
            reloadAreaTable(held.get());
        } else {
            openNetworkError();
        }
    });
}

void StageSelectLayer::getRemoteDataWithCell(AreaTableCell* cell)
{
    const Folder::Type type = getFolderType();
    StageCraftManager* catalogue = StageCraftManager::getInstance();
    catalogue->resetRemoteSerarchOffset(type);
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    const std::shared_ptr<AreaTableCell> held = holdRetained(cell);
    catalogue->getRemoteStagesAtArea(type, [this, alive, held](craft::ValidationResult result) {
        if (alive.expired()) {
            return;
        }
        LoadingManager::getInstance()->stopLoading();
        if (StageCraftManager::isRequestSuccess(result)) {
            stageReloadAndThrowEvent(held.get());
        } else {
            openNetworkError();
        }
    });
}

void StageSelectLayer::reloadRemoteStages(Folder::Type type, const std::function<void()>& then)
{
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    StageCraftManager::getInstance()->getRemoteStages(type, [alive, then](craft::ValidationResult result) {
        if (alive.expired()) {
            return;
        }
        LoadingManager::getInstance()->stopLoading();
        if (StageCraftManager::isRequestSuccess(result) && then) {
            then();
        }
    });
}

// ---- Own stages ----

bool StageSelectLayer::hasMyStage() const
{
    return getFolderType() == Folder::MYSTAGE && !StageCraftManager::getInstance()->getStages(Folder::MYSTAGE).empty();
}

void StageSelectLayer::showMyStageTop()
{
    if (getFolderType() != Folder::MYSTAGE || hasMyStage() || _menu->getChildByTag(MY_STAGE_PICTURE_TAG) != nullptr) {
        return;
    }
    const auto onTouch = [this](platform::Ref*) {
        if (EventListener* events = listener(); events != nullptr && events->onAddButtonTouched) {
            events->onAddButtonTouched();
        }
    };
    Button* picture = Button::create(platform::Sprite::createWithSpriteFrameName("top.png"), onTouch);
    if (picture == nullptr) {
        return;
    }
    const platform::Vec2 centre = PointUtils::pointToParent(picture, _menu, HPos::CENTER, VPos::CENTER);
    picture->setPosition(centre);
    picture->setRotation(MY_STAGE_START_ROTATION);
    picture->setOpacity(0);
    _menu->addChild(picture, 0, MY_STAGE_PICTURE_TAG);

    RoundButton* invitation = RoundButton::create(
        LocalizeManager::getInstance()->localize("CRAFT_MAKE_MY_STAGE"), MY_STAGE_FONT_SIZE, platform::Color3B::WHITE,
        RoundButton::DEFAULT_SIZE, onTouch, MAIN_COLOR, RoundFrame::FRAMELESS);
    if (invitation != nullptr) {
        invitation->setPosition(PointUtils::pointToSibling(invitation, picture, HPos::CENTER, VPos::OUTSIDE_BOTTOM));
        invitation->setOpacity(0);
        _menu->addChild(invitation, 0, MY_STAGE_BUTTON_TAG);
        invitation->runAction(platform::Sequence::create(platform::DelayTime::create(MY_STAGE_BUTTON_DELAY),
                                                         platform::FadeIn::create(MY_STAGE_BUTTON_FADE_SECONDS)));
    }

    const platform::Vec2 folderCentre = PointUtils::pointToSibling(picture, _folderButton, HPos::CENTER, VPos::CENTER);
    picture->runAction(platform::Sequence::create(
        platform::MoveTo::create(0.0f, folderCentre), platform::ScaleTo::create(0.0f, MY_STAGE_START_SCALE),
        platform::FadeIn::create(0.0f),
        platform::Spawn::create(easeOut(platform::MoveTo::create(ANIMATION_SECONDS, centre)),
                                easeOut(platform::ScaleTo::create(ANIMATION_SECONDS, 1.0f)),
                                platform::RotateTo::create(ANIMATION_SECONDS, 0.0f))));
}

void StageSelectLayer::hideMyStageTop()
{
    if (hasMyStage()) {
        return;
    }
    if (platform::Node* picture = _menu->getChildByTag(MY_STAGE_PICTURE_TAG)) {
        Folder* focused = _folderTable->getFocusedFolder();
        const platform::Vec2 target = focused != nullptr ? focused->getPosition() : _folderButtonHome;
        picture->stopAllActions();
        picture->runAction(platform::Sequence::create(
            platform::Spawn::create(easeOut(platform::MoveTo::create(ANIMATION_SECONDS, target)),
                                    easeOut(platform::ScaleTo::create(ANIMATION_SECONDS, MY_STAGE_HIDDEN_SCALE)),
                                    platform::RotateTo::create(ANIMATION_SECONDS, MY_STAGE_START_ROTATION)),
            platform::RemoveSelf::create()));
    }
    if (platform::Node* invitation = _menu->getChildByTag(MY_STAGE_BUTTON_TAG)) {
        invitation->stopAllActions();
        invitation->runAction(platform::Sequence::create(platform::FadeOut::create(MY_STAGE_BUTTON_HIDE_SECONDS),
                                                         platform::RemoveSelf::create()));
    }
}

void StageSelectLayer::jumpToMyStage()
{
    if (isAnimating()) {
        return;
    }
    switch (getMode()) {
    case LevelSelect::FOLDER_SELECT:
        openMyStageFolder();
        break;
    case LevelSelect::AREA_SELECT:
        showFolderTableFocused(getFolderType());
        _areaTable->hideWithAnimation();
        animateFolderAtoF();
        setMode(LevelSelect::FOLDER_SELECT);
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    case LevelSelect::STAGE_SELECT:
        if (getFolderType() == Folder::MYSTAGE) {
            return;
        }
        _folderTable->reloadData();
        _folderTable->showWithAnimation();
        setRemovable(false);
        getStageTable()->hide();
        animateFolderStoF();
        setMode(LevelSelect::FOLDER_SELECT);
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    case LevelSelect::FESTIVAL_TABLE:
        closeFestival();
        showFolderTableFocused(getFolderType());
        setMode(LevelSelect::FOLDER_SELECT);
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    case LevelSelect::BUILDER_STAGES:
        closeUserStage();
        setFolderType(Folder::BASIC);
        showFolderTableFocused(Folder::NONE);
        setMode(LevelSelect::FOLDER_SELECT);
        hideUserInformationButton();
        after(JUMP_RETRY_DELAY, [this] { jumpToMyStage(); });
        break;
    default:
        return;
    }
    if (EventListener* events = listener(); events != nullptr && events->onFolderButtonSelected) {
        events->onFolderButtonSelected(getFolderType(), getMode());
    }
}

void StageSelectLayer::openMyStageFolder()
{
    _folderTable->focus(Folder::MYSTAGE);
    onFolderSelected(_folderTable->getFocusedCell(), _folderTable->getFocusedFolder());
}

// ---- Festival entry ----

void StageSelectLayer::destroyAndMakeFestivalFolderButton(FestivalRemainData* remain, festival::folder::Type type)
{
    if (_festivalFolderButton != nullptr) {
        _festivalFolderButton->removeFromParent();
        _festivalFolderButton = nullptr;
    }
    FestivalFolder* button = FestivalFolder::create(remain, type);
    if (button == nullptr) {
        return;
    }
    button->setCallback([this](platform::Ref* sender) { onFestivalFolderButtonTouched(sender); });
    button->setEnabled(true);
    button->setVisible(FestivalManager::getInstance()->canDisplay());
    button->setPosition(PointUtils::pointToParent(button, _menu, HPos::RIGHT, VPos::BOTTOM, FESTIVAL_BUTTON_MARGIN));
    _menu->addChild(button);
    _festivalFolderButton = button;
}

void StageSelectLayer::showFestivalButton()
{
    FestivalFolder* button = _festivalFolderButton;
    if (button == nullptr || !FestivalManager::getInstance()->canDisplay() || button->isVisible()) {
        return;
    }
    button->setOpacity(0);
    button->runAction(platform::Sequence::create(
        platform::Show::create(),
        platform::EaseAction::create(platform::Spawn::create(platform::ScaleTo::create(BUTTON_SHOW_SCALE_SECONDS, 1.0f),
                                                             platform::FadeIn::create(BUTTON_SHOW_FADE_SECONDS)),
                                     platform::EaseCurve::BackOut),
        platform::CallFunc::create([button] { button->setEnabled(true); })));
}

void StageSelectLayer::hideFestivalButton()
{
    if (_festivalFolderButton != nullptr) {
        shrinkAway(_festivalFolderButton);
    }
}

void StageSelectLayer::shrinkAway(platform::MenuItem* button)
{
    button->setEnabled(false);
    button->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::ScaleTo::create(BUTTON_HIDE_SECONDS, BUTTON_HIDDEN_SCALE),
                                platform::FadeOut::create(BUTTON_HIDE_SECONDS)),
        platform::Hide::create()));
}

void StageSelectLayer::onRemainDataChanged(int festivalId, FestivalRemainData* remain)
{
    if (remain == nullptr) {
        return;
    }
    if (!remain->isEnded()) {
        if (_festivalFolderButton == nullptr || _festivalFolderButton->getType() != festivalId) {
            destroyAndMakeFestivalFolderButton(remain, static_cast<festival::folder::Type>(festivalId));
        }
        return;
    }
    if (getMode() != LevelSelect::FESTIVAL_TABLE) {
        hideFestivalButton();
        return;
    }
    const std::weak_ptr<int> alive = _lifetime;
    PopupManager::getInstance()->open(FestivalTermOverPopup::create([this, alive](platform::Ref*) {
                                          if (alive.expired()) {
                                              return;
                                          }
                                          hideFestivalButton();
                                          onFestivalFolderButtonTouched(nullptr);
                                      }),
                                      nullptr);
}

void StageSelectLayer::onFestivalFolderButtonTouched(platform::Ref* /*sender*/)
{
    if (isAnimating()) {
        return;
    }
    if (getMode() == LevelSelect::FESTIVAL_TABLE) {
        closeFestivalAndShowFolderSelect();
        return;
    }
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    FestivalService::findInfo(
        ServiceFestivalInfoRequest::create(),
        [this, alive](ServiceFestivalInfoResponse* response) {
            if (alive.expired()) {
                return;
            }
            LoadingManager::getInstance()->stopLoading();
            openFestivalPack(response != nullptr ? response->getPackData() : nullptr);
        },
        [alive](zf::core::ServiceFailureResponse*) {
            if (alive.expired()) {
                return;
            }
            LoadingManager::getInstance()->stopLoading();
            openNetworkError();
        });
}

void StageSelectLayer::openFestivalPack(FestivalPackData* pack)
{
    if (pack == nullptr || !pack->getDisplayData()->canDisplay()) {
        hideFestivalButton();
        return;
    }
    if (pack->getFestivalId() < FIRST_FESTIVAL_THEME || pack->getFestivalId() > LAST_FESTIVAL_THEME) {
        return;
    }
    FestivalManager* festivals = FestivalManager::getInstance();
    festivals->setCurrentPackData(pack);
    const platform::Vector<FestivalCondition*> unmet = festivals->getUnsatisfiedConditions();
    if (unmet.empty()) {
        showFestival(pack);
        return;
    }
    switch (unmet.at(0)->getType()) {
    case FestivalCondition::APP_VERSION:
        PopupManager::getInstance()->open(
            VersionUpPopup::create(VersionUpPopup::FESTIVAL,
                                   [](VersionUpPopup* popup, VersionUpPopup::Choice choice) {
                                       if (choice == VersionUpPopup::ALLOW) {
                                           zf::core::DeviceUtils::openUrl(zf::core::ApplicationUtils::getStoreUrl(
                                               zf::core::ApplicationUtils::APPLICATION_PAGE));
                                       } else {
                                           PopupManager::getInstance()->close(popup);
                                       }
                                   }),
            nullptr);
        break;
    case FestivalCondition::GAME_PLATFORM:
        PopupManager::getInstance()->open(FestivalProfilePopup::create(nullptr), nullptr);
        break;
    default:
        break;
    }
}

void StageSelectLayer::showFestival(FestivalPackData* pack)
{
    float delay = 0.0f;
    switch (getMode()) {
    case LevelSelect::FOLDER_SELECT:
        _folderTable->focus(Folder::NONE);
        _folderTable->hideWithAnimation();
        after(ANIMATION_SECONDS, [this] { _folderTable->focus(getFolderType()); });
        break;
    case LevelSelect::AREA_SELECT:
        _areaTable->hideWithAnimation();
        break;
    case LevelSelect::STAGE_SELECT:
        getStageTable()->hideWithAnimationForFestival();
        delay = ANIMATION_SECONDS;
        break;
    default:
        break;
    }
    after(delay, [this] {
        hideFolder();
        showFestivalBackButton();
    });
    hideFestivalButton();
    setMode(LevelSelect::FESTIVAL_TABLE);
    destroyAndMakeFestivalTable(pack, _areaTable->getViewSize());
    if (_festivalTable == nullptr) {
        return;
    }
    _festivalTable->setAnimating(true);
    PopupManager::getInstance()->open(
        FestivalProgressPopup::create(pack, FestivalManager::getInstance()->getClearedCount()), nullptr);
    flyFestivalCards(pack, delay);
    const std::shared_ptr<FestivalPackData> held = holdRetained(pack);
    after(delay + ANIMATION_SECONDS, [this, held] { afterFestivalFlight(held.get()); });
}

void StageSelectLayer::flyFestivalCards(FestivalPackData* pack, float delay)
{
    if (_festivalFolderButton == nullptr) {
        return;
    }
    const int perCell = _festivalTable->getStagePerCell();
    const int focusPosition = _festivalFocusStageData != nullptr ? _festivalFocusStageData->getPosition() : 0;
    const int first = focusPosition / perCell * perCell;
    const platform::Vector<FestivalStageData*>& stages = pack->getStages();
    const int end = std::min(first + perCell, static_cast<int>(stages.size()));
    FestivalManager* festivals = FestivalManager::getInstance();
    for (int position = first; position < end; ++position) {
        FestivalStageData* stage = stages.at(static_cast<std::size_t>(position));
        FestivalLevelCard* card = FestivalLevelCard::create(stage, LevelCard::SMALL,
                                                            festivals->getState(stage->getRemoteInformation().stageId));
        if (card == nullptr) {
            continue;
        }
        card->setPosition(PointUtils::pointToSibling(card, _festivalFolderButton, HPos::CENTER, VPos::CENTER));
        addChild(card, _menu->getLocalZOrder() - 1);
        if (card->getContentSize().width > 0) {
            card->setScale(FLYING_CARD_WIDTH / card->getContentSize().width);
        }
        LevelCard* target = _festivalTable->getStageCard(stage->getIndex());
        const platform::Vec2 landing = target != nullptr ? convertToNodeSpace(screenPosition(target))
                                                         : convertToNodeSpace(screenPosition(_festivalTable));
        card->runAction(platform::Sequence::create(
            platform::DelayTime::create(delay),
            platform::Spawn::create(easeOut(platform::MoveTo::create(ANIMATION_SECONDS, landing)),
                                    easeOut(platform::ScaleTo::create(ANIMATION_SECONDS, 1.0f))),
            platform::RemoveSelf::create()));
    }
}

void StageSelectLayer::afterFestivalFlight(FestivalPackData* pack)
{
    if (_festivalTable == nullptr) {
        return;
    }
    _festivalTable->setAnimating(false);
    _festivalTable->show();
    const bool announced = FestivalUnlockAreaPopupUtil::showFestivalUnlockAreaIfNeeded(
        pack->getUnlockedStages(),
        [this](FestivalUnlockAreaPopup* popup, const platform::Vector<FestivalStageData*>& stages,
               FestivalUnlockAreaPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            if (choice == festival_unlock::CHALLENGE && !stages.empty()) {
                focusFestivalTableOnStage(stages.back()->getRemoteInformation().stageId);
            }
        },
        nullptr);
    if (announced) {
        return;
    }
    const int festivalId = pack->getFestivalId();
    UserDefaultUtil::incrementFestivalForSharePopup(festivalId);
    const int count = UserDefaultUtil::getFestivalForSharePopup(festivalId);
    if (count != 0 && count % SHARE_OFFER_EVERY == 0) {
        ShareUtil::showFestivalSharePopupIfNeeded(festivalId);
        UserDefaultUtil::resetFestivalForSharePopup(festivalId);
    }
}

void StageSelectLayer::focusFestivalTableOnStage(const std::string& stageId)
{
    // A stage id is its 1-based number in the pack; an id that is no number changes nothing.
    int number = 0;
    try {
        std::size_t used = 0;
        number = std::stoi(stageId, &used);
        if (used != stageId.size()) {
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    if (_festivalTable != nullptr && number >= 1) {
        _festivalTable->focus((number - 1) / _festivalTable->getStagePerCell());
    }
}

void StageSelectLayer::destroyAndMakeFestivalTable(FestivalPackData* pack, const platform::Size& size)
{
    if (_festivalTable != nullptr) {
        _festivalTable->removeFromParent();
        _festivalTable = nullptr;
    }
    FestivalTable* table = pack != nullptr ? FestivalTable::create(pack, size) : nullptr;
    if (table == nullptr) {
        return;
    }
    if (_festivalFocusStageData != nullptr) {
        for (FestivalStageData* stage : pack->getStages()) {
            if (stage->getIndex() == _festivalFocusStageData->getIndex()) {
                table->focus(stage->getPosition() / table->getStagePerCell());
                break;
            }
        }
    }
    table->setPosition(PointUtils::pointToParent(table, this, HPos::CENTER, VPos::CENTER));
    addChild(table);
    _festivalTable = table;
    FestivalTable::FestivalEventListener* events = FestivalTable::FestivalEventListener::create();
    events->stageTableDidScroll = [this](StageData* data) { stageTableDidScroll(data); };
    events->onStageSelectCancelled = [this] { onStageSelectCancelled(); };
    events->onFestivalStageSelected = [this](FestivalTableViewCell* cell, FestivalLevelCard* card) {
        onFestivalStageSelected(cell, card);
    };
    table->setEventListener(events);
    table->hide();
}

void StageSelectLayer::showFestivalBackButton()
{
    if (_festivalBackButton == nullptr) {
        _festivalBackButton = Button::create(platform::Sprite::createWithSpriteFrameName("festival_back_btn.png"),
                                             [this](platform::Ref*) {
                                                 if (!isAnimating()) {
                                                     closeFestivalAndShowFolderSelect();
                                                 }
                                             });
        if (_festivalBackButton == nullptr) {
            return;
        }
        _festivalBackButton->setPosition(
            PointUtils::pointToParent(_festivalBackButton, _menu, HPos::LEFT, VPos::BOTTOM, FOLDER_BUTTON_MARGIN));
        _menu->addChild(_festivalBackButton);
    }
    _festivalBackButton->setVisible(true);
    _festivalBackButton->setEnabled(true);
}

void StageSelectLayer::closeFestival()
{
    if (getMode() != LevelSelect::FESTIVAL_TABLE) {
        return;
    }
    if (_festivalBackButton != nullptr) {
        _festivalBackButton->setVisible(false);
        _festivalBackButton->setEnabled(false);
    }
    if (_festivalTable != nullptr) {
        _festivalTable->hideWithAnimation();
    }
    showFestivalButton();
}

void StageSelectLayer::closeFestivalAndShowFolderSelect()
{
    closeFestival();
    after(ANIMATION_SECONDS, [this] {
        showFolderTableFocused(Folder::NONE);
        setMode(LevelSelect::FOLDER_SELECT);
        after(ANIMATION_SECONDS, [this] {
            _folderTable->focus(getFolderType());
            hideFolder();
        });
    });
}

void StageSelectLayer::onFestivalStageSelected(FestivalTableViewCell* cell, FestivalLevelCard* card)
{
    if (EventListener* events = listener(); events != nullptr && events->onFestivalStageSelected) {
        events->onFestivalStageSelected(cell, card);
    }
}

void StageSelectLayer::setFestivalFocusStageData(FestivalStageData* data)
{
    if (data != nullptr) {
        platform::assignRetained(_festivalFocusStageData, data);
    }
}

// ---- One builder's stages ----

void StageSelectLayer::makeUserInformationButton()
{
    const auto stages = StageCraftManager::getInstance()->getStages(1, Folder::ONE_BUILDER);
    if (stages.empty()) {
        return;
    }
    const player::Information& author = stages.front().user;
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, 0);
    ProfilePicture* picture =
        ProfilePicture::create(author.userId, ProfilePicture::DEFAULT, ProfilePicture::SIZE_120, true);
    if (column == nullptr || picture == nullptr) {
        return;
    }
    column->addChild(picture);
    if (CountryFlag* flag = CountryFlag::create(author.countryCode, CountryFlag::MEDIUM)) {
        flag->setPosition(PointUtils::pointToParent(flag, picture, HPos::RIGHT, VPos::BOTTOM, FLAG_MARGIN));
        picture->addChild(flag, 2);
    }
    if (platform::Label* name = zf::core::LabelUtils::createLabel(
            StringUtil::truncate(author.name, USER_NAME_LENGTH, "..."), USER_NAME_FONT_SIZE, USER_NAME_COLOR)) {
        column->addChild(name);
    }
    _userInformationButton = Button::create(column, [this](platform::Ref* sender) { onTouchUserButton(sender); });
    if (_userInformationButton == nullptr) {
        return;
    }
    _userInformationButton->setPosition(
        PointUtils::pointToParent(_userInformationButton, _menu, HPos::RIGHT, VPos::BOTTOM, USER_BUTTON_MARGIN));
    _menu->addChild(_userInformationButton);
}

void StageSelectLayer::showUserInformationButton()
{
    if (_userInformationButton != nullptr) {
        _userInformationButton->setVisible(true);
    }
}

void StageSelectLayer::hideUserInformationButton()
{
    if (_userInformationButton != nullptr) {
        shrinkAway(_userInformationButton);
    }
}

void StageSelectLayer::onTouchUserButton(platform::Ref* /*sender*/)
{
    closeUserStageAndShowFolderSelect();
}

void StageSelectLayer::closeUserStage()
{
    if (getMode() == LevelSelect::BUILDER_STAGES) {
        getStageTable()->hideWithAnimationForUserStage();
    }
}

void StageSelectLayer::closeUserStageAndShowFolderSelect()
{
    closeUserStage();
    hideUserInformationButton();
    after(ANIMATION_SECONDS, [this] {
        showFolderTableFocused(Folder::NONE);
        setFolderType(Folder::BASIC);
        setMode(LevelSelect::FOLDER_SELECT);
        after(ANIMATION_SECONDS, [this] {
            _folderTable->focus(getFolderType());
            hideFolder();
            after(FESTIVAL_BUTTON_RETURN_DELAY, [this] { showFestivalButton(); });
        });
    });
}
