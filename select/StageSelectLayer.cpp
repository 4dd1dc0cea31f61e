/*
 * Switches the hub between its folder, area, stage, festival and builder views and reports the
 * player's choices to the event listener. show() opens a view directly; taps on a folder, an area
 * or the folder button change the view with animations, some of them after a remote request. The
 * mode, folder type and focused stage are shared state: the reload, focus and flight code reads
 * them, so the order in which a handler sets them matters. During the story tutorial a mask
 * restricts taps to the first area and its first stage.
 */
#include "select/StageSelectLayer.h"

#include "app/common/SoundManager.h"
#include "app/common/WindowUtil.h"
#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "core/bridge/GamePlatformManager.h"
#include "craft/play/BasicFolderLockedPopup.h"
#include "craft/service/StageCraftManager.h"
#include "festival/FestivalManager.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalFolder.h"
#include "festival/hub/FestivalTable.h"
#include "game/area/LevelManager.h"
#include "game/area/hint/TutorialMask.h"
#include "game/scene/StageData.h"
#include "menu/profile/GameCenterLoginPopup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "select/StageDataUtil.h"
#include "select/StageSelectLayerHelpers.h"
#include "select/table/AreaTable.h"
#include "select/table/AreaTableCell.h"
#include "select/table/Folder.h"
#include "select/table/FolderTable.h"
#include "select/table/FolderTableCell.h"
#include "select/table/StageTable.h"
#include "select/table/StageTableCell.h"
#include "ui/LevelCard.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/Button.h"

#include <new>

using zf::core::PointUtils;
using HPos = zf::core::PointUtils::HPos;
using VPos = zf::core::PointUtils::VPos;
using stage_select_layer::FOLDER_BUTTON_MARGIN;
using stage_select_layer::screenPosition;

namespace {

constexpr float TABLE_SHOW_DELAY = 0.25f;
// Has to stay longer than TABLE_SHOW_DELAY: when a folder goes straight to its stages,
// reloadAreaTable hides the stage table after 0.25 s and animateFolderFtoS shows it again after
// 0.75 s, as the folder lands.
constexpr float FOLDER_LANDING_DELAY = 0.75f;
constexpr float MASK_FADE_SECONDS = 0.1f;
constexpr float STAGE_MASK_DELAY = 0.4f;
constexpr float AREA_MASK_RAISE = 20.0f;
constexpr float AREA_MASK_CURSOR_SCALE = 1.0f;
constexpr float STAGE_MASK_CURSOR_SCALE = 0.8f;
constexpr int MASK_Z_ORDER = 2;
constexpr int MENU_Z_ORDER = 1;
constexpr float FOLDER_BUTTON_SCALE = 0.6f;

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
    // Takes back the registration made at the end of initWithFocus; otherwise the manager would
    // keep a pointer to a destroyed layer.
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
    // makeAreaTable returns nothing and leaves _areaTable null when it fails, so its result is
    // checked here with the others.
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
    // The flights move the button, so its resting place is stored once here and serves as the
    // start or end point of each flight.
    _folderButtonHome = _folderButton->getPosition();

    FestivalManager* festivals = FestivalManager::getInstance();
    // There is no display data when no festival is on offer, and then no festival folder button is
    // made at this point.
    if (FestivalDisplayData* display = festivals->getDisplayData()) {
        destroyAndMakeFestivalFolderButton(display->getRemainData(),
                                           static_cast<festival::folder::Type>(display->getFestivalId()));
    }
    makeUserInformationButton();
    if (_userInformationButton != nullptr) {
        _userInformationButton->setVisible(false);
    }
    // The folder table and the folder button start hidden; show() decides later what the player
    // sees first.
    _folderTable->hide();
    hideFolder();
    // Done last, so a layer whose setup failed earlier is never registered.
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
    // Gives null when no listener is set or when it is of another type, so callers test the result
    // before using it, and then test the callback they want.
    return dynamic_cast<EventListener*>(getEventListener());
}

void StageSelectLayer::after(float seconds, const std::function<void()>& step)
{
    // The step is only queued here. The caller carries on at once, so the mode and other state it
    // sets after this call are already in place when the step runs.
    runAction(platform::Sequence::create(platform::DelayTime::create(seconds), platform::CallFunc::create(step)));
}

// ---- Views ----

void StageSelectLayer::show(LevelSelect::Mode mode)
{
    // The mode is stored before the view is built, so code called from the branches below already
    // sees the new one.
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
        // The festival buttons accompany the story folder only, so they are put away for the other
        // folders.
        if (folder != Folder::BASIC) {
            if (_festivalFolderButton != nullptr) {
                _festivalFolderButton->setVisible(false);
            }
            hideFestivalButton();
        }
        // showAreaMask moves the focus to the first area itself, so the stored focus stage must
        // not move it away again.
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
            // No delay is needed, because the stage table is opened in place here; after an area
            // tap it slides in, and the mask waits 0.4 s.
            showStageMask(0.0f);
            // Must follow showFolder, which sets the folder type but also makes the button
            // visible.
            hideFolder();
        }
        break;
    case LevelSelect::FESTIVAL_TABLE:
        hideFolder();
        // The festival table is made anew from the current pack on each opening. It may be missing
        // afterwards, hence the null check before show().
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
        // The scroll offset is read before the reload and put back without animation, so the
        // player stays at the same place in the list.
        const platform::Vec2 offset = _areaTable->getContentOffset();
        _areaTable->reloadData(folder);
        _areaTable->setContentOffset(offset, false);
        return;
    }
    if (getMode() != LevelSelect::STAGE_SELECT) {
        return;
    }
    // Read before the reload, so that the same cell can be focused again afterwards.
    const int focusIndex = stages->getFocusIdx();
    if (!_removable) {
        stages->reloadData(folder);
        stages->focus(focusIndex);
        return;
    }
    // In delete mode the exact scroll offset is kept instead of only the focus, and the focused
    // cell needs its remove buttons again because the reload has rebuilt the cells' contents.
    const platform::Vec2 offset = stages->getContentOffset();
    stages->reloadData(folder);
    stages->setContentOffset(offset, false);
    if (auto* cell = dynamic_cast<StageTableCell*>(stages->cellAtIndex(focusIndex))) {
        stages->focus(focusIndex);
        cell->showRemoveButtons(false);
    }
    // The focused cell can be gone, for example when the only stage of the last cell was removed.
    // The focus then falls back to the folder's default stage.
    setFocusStageData(StageDataUtil::getDefaultStageData(folder));
}

std::vector<stage::Index> StageSelectLayer::getStageIndexes() const
{
    std::vector<stage::Index> indexes;
    // Outside the stage view the result is empty, which makes the share code fall back to the
    // general game picture.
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
    // onFolderButtonTouched ignores touches while this is true, so a second change of view cannot
    // start in the middle of one.
    return _folderTable->isAnimating() || _areaTable->isAnimating() || getStageTable()->isAnimating() ||
        (_festivalTable != nullptr && _festivalTable->isAnimating());
}

void StageSelectLayer::showFolder(Folder::Type type)
{
    // The button and the layer each hold a folder type. Both are set here so that they agree.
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
    // The first area must be in the centre, because the mask's window is placed at the centre of
    // the layer and not at the cell's own position.
    _areaTable->focus(StageDataUtil::getAreaCellIdxFromStageDataIndex(stage::Index(0, 0), getFolderType()));
    const platform::Size level = WindowUtil::getLevelSize();
    const platform::Size& content = getContentSize();
    // A window half as wide and high as a level, centred and raised by 20. With content of 640 x
    // 960 and a level of 400 x 600 it starts at (220, 350) and measures 200 x 300.
    const platform::Rect window(content.width / 2 - level.width / 4,
                                content.height / 2 - level.height / 4 + AREA_MASK_RAISE, level.width / 2,
                                level.height / 2);
    TutorialMask* mask = TutorialMask::create(window);
    mask->addCursor(platform::Vec2(window.getMidX(), window.getMidY()), AREA_MASK_CURSOR_SCALE, 0.0f);
    addTutorialMask(mask, 0.0f);
    // Scrolling would move the first area out from under the fixed window.
    _areaTable->setScrollEnabled(false);
    hideFolder();
}

void StageSelectLayer::showStageMask(float delay)
{
    StageTable* stages = getStageTable();
    StageTableCell* cell = stages->getFocusedCell();
    // The card of the first stage exists only in the first cell. If another cell is focused, or
    // none is, no mask is placed.
    LevelCard* card = cell != nullptr ? cell->getStageCard(stage::Index(0, 0)) : nullptr;
    if (card == nullptr) {
        return;
    }
    const platform::Size& size = card->getContentSize();
    const platform::Vec2 centre = cell->calcCardPosition(0, stages->getStagePerCell(), size);
    // The position is the card's centre, but a Rect starts at its lower left corner: centre (100,
    // 200) with size 80 x 60 starts at (60, 170).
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
    // A mask that is still up is faded out first, so that two never stay on the scene together.
    removeTutorialMask();
    mask->setOpacity(0);
    scene->addChild(mask, MASK_Z_ORDER);
    mask->runAction(
        platform::Sequence::create(platform::DelayTime::create(delay), platform::FadeIn::create(MASK_FADE_SECONDS)));
    // The layer keeps its own reference beside the scene's. The pointer also serves as a flag:
    // while it is set, onAreaSelected and onStageSelected accept only the first area and stage.
    platform::assignRetained(_tutorialMask, mask);
}

void StageSelectLayer::removeTutorialMask()
{
    if (_tutorialMask == nullptr) {
        return;
    }
    // The fade-in may still be waiting or running, and it would work against the fade-out.
    _tutorialMask->stopAllActions();
    _tutorialMask->runAction(
        platform::Sequence::create(platform::FadeOut::create(MASK_FADE_SECONDS), platform::RemoveSelf::create()));
    // The scene still holds the mask until RemoveSelf runs at the end of the fade, so the layer
    // can give up its reference now.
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
    // These two folders open without a remote request, so no loading display is started for them.
    if (type == Folder::BASIC || type == Folder::ONE_BUILDER) {
        reloadAreaTable(folder);
        return;
    }
    LoadingManager::getInstance()->startLoading();
    // Favourites and the player's own stages need a connected game platform account. Without one
    // the loading display is stopped again and a login pop-up opens, leaving the folder view in
    // place.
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
    // The folder type goes to both the button and the layer before the default stage is looked up
    // and the tables are reloaded for it.
    const Folder::Type type = folder->getType();
    _folderButton->setType(type);
    setFolderType(type);
    setFocusStageData(StageDataUtil::getDefaultStageData(type));
    _folderTable->hideWithAnimation();
    hideMyStageTop();
    // A folder may have no default stage. Index (0, 0) then stands in, so the tables still get a
    // cell to focus.
    const stage::Index focus = getFocusStageData() != nullptr ? getFocusStageData()->getIndex() : stage::Index();
    if (folder->canPassAreaSelect()) {
        showMyStageTop();
        StageTable* stages = getStageTable();
        // The reload and focus have to come before animateFolderFtoS, because the flight takes its
        // cards from the focused stage cell.
        stages->reloadData(type);
        stages->focus(StageDataUtil::getStageCellIdxFromStageDataIndex(focus, stages->isAffordEnoughSpace(), type));
        after(TABLE_SHOW_DELAY, [stages] { stages->hide(); });
        animateFolderFtoS();
        setMode(LevelSelect::STAGE_SELECT);
    } else {
        // As above, the area table must be filled and focused before the flight collects its cards
        // from the focused area cell.
        _areaTable->reloadData(type);
        _areaTable->focus(StageDataUtil::getAreaCellIdxFromStageDataIndex(focus, type));
        after(TABLE_SHOW_DELAY, [this] { _areaTable->showWithAnimation(); });
        animateFolderFtoA();
        setMode(LevelSelect::AREA_SELECT);
    }
    // Reported last, when the mode already names the new view, so a listener that asks for it gets
    // the current answer.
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
    // Only story areas can be locked. A tap on one that is not yet playable is ignored without a
    // sound.
    if (_folderButton->getType() == Folder::BASIC && !LevelManager::getInstance()->isPlayable(area)) {
        return;
    }
    // With the tutorial mask up, only area 0 is accepted. The right tap takes the mask away, and
    // stageReloadAndThrowEvent puts up the next one.
    if (_tutorialMask != nullptr) {
        if (area != 0) {
            return;
        }
        removeTutorialMask();
    }
    SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    const Folder::Type type = getFolderType();
    // Must be stored before the stage table is loaded: for the pickup, hot and level folders
    // StageDataUtil uses this number to find which stages to show.
    StageCraftManager::getInstance()->setCurrentAreaIdx(type, static_cast<int>(cell->getIdx()));
    // These two folders fetch the chosen area's stages first; the others can fill the stage table
    // at once.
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
    // In these folders the stage table starts with the chosen area, so cell 0 is right. In the
    // others it runs through all areas, so the cell is worked out: at 6 per cell, area 2 starts at
    // cell 4.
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
        // The delay lets the stage table slide in before the mask appears over it.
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
    // The lock counts in the story folder only; cards of other folders are passed on whatever
    // their lock state.
    if (getFolderType() == Folder::BASIC && card->isLocked()) {
        return;
    }
    // While the mask is up, only the first stage of the first area can be chosen.
    if (_tutorialMask != nullptr && data->getIndex() != stage::Index(0, 0)) {
        return;
    }
    AbstractStageSelectLayer::onStageSelected(cell, card);
    if (EventListener* events = listener(); events != nullptr && events->onStageSelected) {
        // The listener is also told whether delete mode is on, since the same tap on a card
        // arrives here in both modes.
        events->onStageSelected(cell, card, isRemovable());
    }
}

void StageSelectLayer::onStageSelectCancelled()
{
    // Cancelling takes the same way back as the folder button. The handler does not use its
    // sender, so null will do.
    onFolderButtonTouched(nullptr);
}

void StageSelectLayer::areaTableDidScroll(StageData* data)
{
    setFocusStageData(data);
}

void StageSelectLayer::stageTableDidScroll(StageData* data)
{
    AbstractStageSelectLayer::stageTableDidScroll(data);
    // The rest matters in delete mode only: remove buttons follow the focus, appearing on the cell
    // that is now focused and going from the one before it.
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
    // The festival view has its own table and its own focused stage, so the base class's focus is
    // not used there.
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
    // Beginners cannot leave their view this way: they get a pop-up with the number of clears
    // required, and the listener is not told.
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
        // Going back retraces the way in. Folders that skipped the area view return to the folder
        // table; the others return to their areas.
        if (_folderButton->canPassAreaSelect()) {
            backToFolders(true);
        } else {
            _areaTable->reloadData(getFolderType());
            if (getFocusStageData() != nullptr) {
                // The area table is focused while it is still out of view, so it slides in with
                // the area of the last focused stage in the centre.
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
        // The mode is read after the switch, so the listener learns where the player has arrived:
        // coming from the area view it gets FOLDER_SELECT, not AREA_SELECT.
        events->onFolderButtonSelected(getFolderType(), getMode());
    }
}

void StageSelectLayer::backToFolders(bool fromStageView)
{
    showFestivalButton();
    _folderTable->reloadData();
    // Needed before the flight below, which uses the focused folder as its target.
    _folderTable->focus(getFolderType());
    after(TABLE_SHOW_DELAY, [this] { _folderTable->showWithAnimation(); });
    if (fromStageView) {
        // Delete mode ends before the stage table is hidden, so its remove buttons do not turn up
        // again at the next visit.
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
    // No folder flies here, so the table comes in at once and not after TABLE_SHOW_DELAY.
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
    // flyFolder shows the table's real folder again after the same time, so it takes the place of
    // the button as the flight ends.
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
    // The table is shown only after the folder has landed; until then the flying cards stand in
    // for the cells.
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
    // Cards fly along unless the focused stage is a user-made one whose structure is still empty.
    // Even then they do in the stage view, if the catalogue counts stages for the folder.
    if (!isUserStageWithoutStructure(getFocusStageData())) {
        return true;
    }
    return stageView && StageCraftManager::getInstance()->getStageNum(getFolderType()) != 0;
}

void StageSelectLayer::flyFolder(bool toFolderTable, bool stageView, bool withCards)
{
    Folder* focused = _folderTable->getFocusedFolder();
    // Without a focused folder there is no start or end point, so the view changes without a
    // flight.
    if (focused == nullptr) {
        return;
    }
    // Stays empty when no cards are to fly or no cell is focused; the button then flies alone.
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
        // The real folder is hidden during the flight, as otherwise it would be seen twice: in the
        // table and as the flying button.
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
    // The button takes on the type of the folder it replaces before it sets off from that folder's
    // place.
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
        // Only the focused cell gets remove buttons now. Others receive them from
        // stageTableDidScroll when they come into focus.
        if (StageTableCell* cell = stages->getFocusedCell()) {
            cell->showRemoveButtons(true);
        }
        return;
    }
    // On leaving, all cells are visited and not just the focused one, since scrolling may have
    // left buttons on others. Positions without a cell at the moment give null and are skipped.
    const int cells = StageDataUtil::getStageCellNum(getFolderType(), stages->isAffordEnoughSpace());
    for (int index = 0; index < cells; ++index) {
        if (auto* cell = dynamic_cast<StageTableCell*>(stages->cellAtIndex(index))) {
            cell->hideRemoveButtons(true);
        }
    }
}
