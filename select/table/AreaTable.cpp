/*
 * Runs a horizontal strip of area cells, acting as its own data source. The first and last cells
 * are empty padding, so areas start at cell 1. _focusIdx names the chosen cell and is changed by
 * focus(), by a tap and by a coasting flick, and the listener hears of the latter two. _animating
 * keeps new touches out while a timed move runs. After reloadData() the caller has to call
 * focus(), because the old index is kept.
 */
#include "select/table/AreaTable.h"

#include "app/common/SoundManager.h"
#include "game/area/AreaSelector.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "player/data/UserData.h"
#include "player/data/UserDataManager.h"
#include "select/StageDataUtil.h"
#include "select/table/AreaTableCell.h"
#include "select/table/TableTouchUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

using namespace platform;

AreaTable::EventListener* AreaTable::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return autoreleaseIfInitialized(listener, listener != nullptr && listener->init());
}

AreaTable* AreaTable::create(const Size& size)
{
    auto* table = new (std::nothrow) AreaTable();
    return autoreleaseIfInitialized(table, table != nullptr && table->initWithSize(size));
}

AreaTable::~AreaTable()
{
    safeRelease(_listener);
}

bool AreaTable::initWithSize(const Size& size)
{
    if (!TableView::initWithViewSize(size)) {
        return false;
    }
    _cellSize = Size(CELL_WIDTH, size.height);
    // The container still has the window's width here.
    const float dummyWidth = static_cast<float>(static_cast<int>(std::round(getContentSize().width - CELL_WIDTH)) / 2);
    // Half of what one cell leaves free, so the first and last areas can be centred too. A width
    // of 1536 leaves 778, and 389 on each side of a 758 cell fills the window at offset 0.
    _dummyCellSize = Size(dummyWidth, size.height);
    setDataSource(this);
    setDirection(Direction::HORIZONTAL);
    return true;
}

void AreaTable::reloadData(Folder::Type folder)
{
    // Both fields are set before the base class reloads, because the data source methods read them
    // for the cell count, sizes and contents.
    _cellCount = StageDataUtil::getAreaCellNum(folder);
    _folderType = folder;
    TableView::reloadData();
}

float AreaTable::centredOffsetOf(int idx) const
{
    // Cell 1 is centred at offset 0 thanks to the padding cell before it; cell 3 is centred at
    // -1516.
    return -_cellSize.width * static_cast<float>(idx - 1);
}

void AreaTable::focus(int idx)
{
    _focusIdx = idx;
    setContentOffset(Vec2(centredOffsetOf(idx), 0.0f));
}

void AreaTable::show()
{
    resetTouches();
    _scrollEnabled = true;
    _animating = false;
    setVisible(true);
}

void AreaTable::hide()
{
    _scrollEnabled = false;
    setVisible(false);
    // A flick still coasting would otherwise go on changing the focus and playing its sound on a
    // hidden table.
    stopDeceleration();
}

void AreaTable::showWithAnimation()
{
    show();
    // Has to follow show(), which clears the flag.
    _animating = true;
    SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    // The focused cell stays hidden during the slide and appears when it ends.
    if (AreaTableCell* focused = getFocusedCell()) {
        focused->runAction(Sequence::create(Hide::create(), DelayTime::create(ANIMATION_DURATION), Show::create()));
    }
    const struct {
        int idx;
        float shift;
    } neighbours[] = {{_focusIdx - 1, -NEIGHBOUR_SHIFT}, {_focusIdx + 1, NEIGHBOUR_SHIFT}};
    for (const auto& neighbour : neighbours) {
        if (AreaTableCell* cell = cellAt(neighbour.idx)) {
            // Each neighbour starts 200 further out and moves back by the same amount, so it ends
            // where the table had laid it out. cellAt() gives null for an index without an area
            // cell.
            cell->setPosition(cell->getPosition() + Vec2(neighbour.shift, 0));
            cell->runAction(MoveBy::create(ANIMATION_DURATION, Vec2(-neighbour.shift, 0)));
        }
    }
    runAction(
        Sequence::create(DelayTime::create(ANIMATION_DURATION), CallFunc::create([this]() { _animating = false; })));
}

void AreaTable::hideWithAnimation()
{
    // This makes the table invisible at once; the Show that heads the sequence below brings it
    // back for the length of the slide.
    hide();
    _animating = true;
    if (AreaTableCell* focused = getFocusedCell()) {
        focused->setVisible(false);
    }
    // How far the strip rests from the focused cell's centred place, as a flick may stop between
    // cells. With cell 2 focused and an offset of -700 the drift is 58: the left neighbour,
    // already 58 further in, travels 258 and the right one 200. A negative drift lengthens the
    // right one's way instead.
    const float drift = getContentOffset().x + _cellSize.width * static_cast<float>(_focusIdx - 1);
    if (AreaTableCell* left = cellAt(_focusIdx - 1)) {
        left->runAction(MoveBy::create(ANIMATION_DURATION, Vec2(-NEIGHBOUR_SHIFT - std::max(drift, 0.0f), 0)));
    }
    if (AreaTableCell* right = cellAt(_focusIdx + 1)) {
        right->runAction(MoveBy::create(ANIMATION_DURATION, Vec2(NEIGHBOUR_SHIFT - std::min(drift, 0.0f), 0)));
    }
    runAction(Sequence::create(Show::create(), DelayTime::create(ANIMATION_DURATION), Hide::create(),
                               CallFunc::create([this]() { _animating = false; })));
}

float AreaTable::fitToCell(AreaTableCell* cell)
{
    if (!_scrollEnabled || cell == nullptr) {
        return 0.0f;
    }
    const float target = centredOffsetOf(static_cast<int>(cell->getIdx()));
    // The time grows with the distance in cells. Half a cell takes 0.15 seconds, a whole cell or
    // more 0.3, and less than a third of a cell still takes 0.1.
    const float duration =
        std::clamp(std::fabs(getContentOffset().x - target) / _cellSize.width * MAX_CENTRING_DURATION,
                   MIN_CENTRING_DURATION, MAX_CENTRING_DURATION);
    _animating = true;
    setContentOffsetInDuration(Vec2(target, 0.0f), duration);
    // The listener is told only when the move is over. notifyFocus() reads _focusIdx, which this
    // method does not set, so the caller must have set it to this cell.
    runAction(Sequence::create(DelayTime::create(duration), CallFunc::create([this]() {
                                   _animating = false;
                                   notifyFocus();
                               })));
    return duration;
}

void AreaTable::notifyFocus()
{
    if (_listener != nullptr && _listener->areaTableDidScroll) {
        _listener->areaTableDidScroll(StageDataUtil::getStageDataForAreaCell(_focusIdx, _folderType));
    }
}

bool AreaTable::isDammyCellIndex(int idx) const
{
    // With six cells, 0 and 5 are the empty ends. The count comes from the current folder, so
    // _folderType must be up to date.
    return idx == 0 || StageDataUtil::getAreaCellNum(_folderType) == idx + 1;
}

void AreaTable::setEventListener(EventListener* listener)
{
    assignRetained(_listener, listener);
}

AreaTableCell* AreaTable::cellAt(int idx) const
{
    return dynamic_cast<AreaTableCell*>(cellAtIndex(idx));
}

AreaTableCell* AreaTable::getFocusedCell() const
{
    return cellAt(_focusIdx);
}

void AreaTable::onExit()
{
    // The listener is given up when the table leaves the scene, not just on destruction, so it
    // must be set again if the table is shown in a scene once more.
    safeRelease(_listener);
    TableView::onExit();
}

bool AreaTable::onTouchBegan(Touch* touch, Event* event)
{
    return !_animating && TableView::onTouchBegan(touch, event);
}

void AreaTable::onTouchMoved(Touch* touch, Event* event)
{
    if (_scrollEnabled) {
        TableView::onTouchMoved(touch, event);
    }
}

void AreaTable::onTouchEnded(Touch* touch, Event* event)
{
    if (!isVisible()) {
        // A hidden table still lets the scroll view finish the touch but picks no cell.
        ScrollView::onTouchEnded(touch, event);
        return;
    }
    // A listener may take the table off the scene.
    retain();
    auto* cell = dynamic_cast<AreaTableCell*>(TableTouchUtil::takeTouchedCell(this, touch));
    // The empty end cells have no area to focus or open, so a tap on them counts as no tap.
    if (cell != nullptr && isDammyCellIndex(static_cast<int>(cell->getIdx()))) {
        cell = nullptr;
    }
    ScrollView::onTouchEnded(touch, event);
    if (!_animating && cell != nullptr) {
        const int idx = static_cast<int>(cell->getIdx());
        // Set before fitToCell(), whose closing callback reports the focused cell.
        _focusIdx = idx;
        // Measured before fitToCell() starts the move. At 200 off centre the share is 0.26 and the
        // tap opens the area; at 250 it is 0.33 and the tap only centres the cell.
        const float distance = std::fabs(getContentOffset().x - centredOffsetOf(idx)) / _cellSize.width;
        const float duration = fitToCell(cell);
        if (distance < CENTRED_SHARE) {
            cell->retain();
            // The retain above is undone by the deleter when the last copy of the callback is
            // gone, so the cell outlives the wait even if the table drops it.
            const std::shared_ptr<AreaTableCell> held(cell, [](AreaTableCell* kept) { kept->release(); });
            auto open = [this, held]() {
                if (_listener != nullptr && _listener->onAreaSelected) {
                    _listener->onAreaSelected(held.get());
                }
            };
            // A duration of 0 means scrolling is off and nothing moves, so the area opens right
            // away.
            if (duration > 0.0f) {
                runAction(Sequence::create(DelayTime::create(duration), CallFunc::create(open)));
            } else {
                open();
            }
        }
    }
    // Pairs with the retain() above and may destroy the table, so no member may be touched after
    // it.
    release();
}

void AreaTable::scrollViewDidScroll(ScrollView* view)
{
    TableView::scrollViewDidScroll(view);
    // Only coasting changes the focus here. Drags and the timed centring also scroll, but they
    // leave the index alone.
    if (!isDecelerating()) {
        return;
    }
    // The nearest cell, the inverse of centredOffsetOf(): an offset of -1200 is 1.58 cells, rounds
    // to 2 and gives cell 3.
    const int idx = static_cast<int>(std::round(std::fabs(getContentOffset().x / _cellSize.width))) + 1;
    if (idx != _focusIdx) {
        _focusIdx = idx;
        SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
        notifyFocus();
    }
}

Size AreaTable::tableCellSizeForIndex(TableView* /*table*/, std::ptrdiff_t idx)
{
    return isDammyCellIndex(static_cast<int>(idx)) ? _dummyCellSize : _cellSize;
}

TableViewCell* AreaTable::tableCellAtIndex(TableView* /*table*/, std::ptrdiff_t idx)
{
    auto* cell = dynamic_cast<AreaTableCell*>(dequeueCell());
    if (cell == nullptr) {
        cell = AreaTableCell::create(_cellSize);
    }
    if (cell == nullptr) {
        return nullptr;
    }
    // A reused cell may still be hidden from hideWithAnimation().
    cell->setOpacity(255);
    cell->setVisible(true);
    const int cellIdx = static_cast<int>(idx);
    if (isDammyCellIndex(cellIdx)) {
        cell->removeContent();
    } else if (_folderType == Folder::BASIC) {
        // Cell 0 is padding, so cell 1 shows area 0. The counts are read only for the story
        // caption, so other folders pass zeros.
        const stage::Area area = cellIdx - 1;
        cell->createContent(StageDataUtil::getStageDataForAreaCell(cellIdx, Folder::BASIC), Folder::BASIC,
                            UserDataManager::getInstance()->getUserData()->getClearedLevelCount(area),
                            AreaSelector::getStageNumInArea(area));
    } else {
        cell->createContent(StageDataUtil::getStageDataForAreaCell(cellIdx, _folderType), _folderType, 0, 0);
    }
    return cell;
}

std::ptrdiff_t AreaTable::numberOfCellsInTableView(TableView* /*table*/)
{
    return _cellCount;
}
