/*
 * Runs a folder's stages as a strip of full-view pages, acting as its own data source. reloadData
 * fixes folder and page count, the base table then asks for cells, and StageDataUtil supplies
 * their stages. Touches pass through the scroll view; once deceleration begins,
 * scrollViewDidScroll hands over to fitToNearlyCell, which glides to one page and reports it to
 * the listener. _focusIdx names the page that show, hide and snap work on, while _animating
 * refuses new touches until a timed action clears it.
 */
#include "select/table/StageTable.h"

#include "app/common/SoundManager.h"
#include "craft/service/StageCraftManager.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Hide.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Show.h"
#include "select/StageDataUtil.h"
#include "select/table/StageTableCell.h"
#include "select/table/TableTouchUtil.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace platform;

StageTable::EventListener* StageTable::EventListener::create()
{
    // The nothrow new yields null when memory runs out, and the short circuit keeps init from
    // being called on it.
    auto* listener = new (std::nothrow) EventListener();
    return autoreleaseIfInitialized(listener, listener != nullptr && listener->init());
}

StageTable* StageTable::create(const Size& size)
{
    auto* table = new (std::nothrow) StageTable();
    return autoreleaseIfInitialized(table, table != nullptr && table->initWithSize(size));
}

// A listener set on a table that did not go through onExit afterwards is still held here.
StageTable::~StageTable()
{
    safeRelease(_listener);
}

bool StageTable::initWithSize(const Size& size)
{
    if (!TableView::initWithViewSize(size)) {
        return false;
    }
    // One cell fills the whole view, so an offset of one cell width is one page.
    _cellSize = size;
    // The container still has the window's size here.
    _affordEnoughSpace = getContentSize().height >= ENOUGH_SPACE_HEIGHT;
    setDataSource(this);
    setDirection(Direction::HORIZONTAL);
    return true;
}

// Folder and cell count must be set before the base reload, because the data source methods below
// read them while cells are built. The stage craft manager gets the same page size, 12 or 6, that
// the cells use.
void StageTable::reloadData(Folder::Type folder)
{
    _folderType = folder;
    _focusIdx = 0;
    StageCraftManager::getInstance()->setStagePerPage(getStagePerCell());
    _cellCount = StageDataUtil::getStageCellNum(folder, _affordEnoughSpace);
    TableView::reloadData();
}

int StageTable::getStagePerCell() const
{
    return StageDataUtil::getStagePerCell(_affordEnoughSpace);
}

// The container moves left to show later pages, so offsets are zero or negative: with a width of
// 1024, page 2 lies at -2048. Truncation drops the fraction, so a width of 100.5 puts page 1 at
// -100.
float StageTable::offsetAtIdx(int idx) const
{
    return std::trunc(-_cellSize.width * static_cast<float>(idx));
}

// The index is not clamped here, so the caller passes one that exists.
void StageTable::focus(int idx)
{
    _focusIdx = idx;
    setContentOffset(Vec2(offsetAtIdx(idx), 0.0f));
}

void StageTable::focusLastCell()
{
    focus(_cellCount - 1);
}

void StageTable::fitToNearlyCell()
{
    // Deceleration has to end first, or scrollViewDidScroll would start another snap from the
    // offsets this one sets.
    stopDeceleration();
    // The signed distance from the focused page in pages, positive towards later ones. With width
    // 1000, focus 1 and offset -1300 it is 0.3, which is over 0.2, so page 2 becomes the target
    // and the glide takes 0.7 * 0.3 = 0.21 seconds.
    const float moved = -(getContentOffset().x - offsetAtIdx(_focusIdx)) / _cellSize.width;
    int target = _focusIdx;
    float duration = SETTLE_DURATION;
    if (std::fabs(moved) > SNAP_THRESHOLD) {
        // The clamp keeps a drag past either end on the first or last page. The outer max also
        // yields 0 for an empty folder.
        target = std::max(0, std::min(_cellCount - 1, moved < 0 ? _focusIdx - 1 : _focusIdx + 1));
        // A drag of more than a whole page would give a negative time, hence the floor at zero.
        duration = std::max(0.0f, (1.0f - std::fabs(moved)) * SNAP_DURATION);
        SoundManager::getInstance()->playSE(Sound::SE::SLIDE);
    }
    _focusIdx = target;
    _animating = true;
    setContentOffsetInDuration(Vec2(offsetAtIdx(target), 0.0f), duration);
    // The delay matches the glide, so the listener hears of the page once it has arrived.
    // _animating is cleared before the call, so the listener finds the table ready for touches or
    // a new animation.
    runAction(Sequence::create(DelayTime::create(duration), CallFunc::create([this]() {
                                   _animating = false;
                                   StageData* settled = getStageDataForCell(_focusIdx);
                                   if (settled != nullptr && _listener != nullptr && _listener->stageTableDidScroll) {
                                       _listener->stageTableDidScroll(settled);
                                   }
                               })));
    // This happens as the glide starts, and also when the strip springs back to the same page.
    if (TextureCache* textures = Director::getInstance()->getTextureCache()) {
        textures->removeUnusedTextures();
    }
}

StageData* StageTable::getStageDataForCell(int idx) const
{
    return StageDataUtil::getStageDataForStageCell(idx, _folderType, _affordEnoughSpace);
}

void StageTable::reportSelected(EventListener* listener, StageTableCell* cell, LevelCard* card)
{
    if (listener->onStageSelected) {
        listener->onStageSelected(cell, card);
    }
}

void StageTable::show()
{
    resetTouches();
    _scrollEnabled = true;
    _animating = false;
    setVisible(true);
}

void StageTable::hide()
{
    _scrollEnabled = false;
    _animating = false;
    setVisible(false);
}

// show clears _animating, so the flag is set after it to block touches while the cards fly out.
void StageTable::showWithAnimation()
{
    show();
    _animating = true;
    if (StageTableCell* cell = getFocusedCell()) {
        cell->showWithAnimation();
    }
    runAction(
        Sequence::create(DelayTime::create(ANIMATION_DURATION), CallFunc::create([this]() { _animating = false; })));
}

// The table is hidden at once and stays so if the focused cell is not loaded. Otherwise Show
// brings it back for the half second of the cell's animation and Hide ends it. The table's and the
// cell's ANIMATION_DURATION must stay equal, or the cards are cut off or linger.
void StageTable::runHideOfFocusedCell(const std::function<void(StageTableCell*)>& hideCell)
{
    hide();
    StageTableCell* cell = getFocusedCell();
    if (cell == nullptr) {
        return;
    }
    _animating = true;
    hideCell(cell);
    runAction(Sequence::create(Show::create(), DelayTime::create(ANIMATION_DURATION), Hide::create(),
                               CallFunc::create([this]() { _animating = false; })));
}

void StageTable::hideWithAnimation()
{
    runHideOfFocusedCell([](StageTableCell* cell) { cell->hideWithAnimation(); });
}

void StageTable::hideWithAnimationForFestival()
{
    runHideOfFocusedCell([](StageTableCell* cell) { cell->hideWithAnimationForFestival(); });
}

void StageTable::hideWithAnimationForUserStage()
{
    runHideOfFocusedCell([](StageTableCell* cell) { cell->hideWithAnimationForUserStage(); });
}

void StageTable::setEventListener(EventListener* listener)
{
    assignRetained(_listener, listener);
}

// Gives null both for a page the table has no cell for and for a cell of another type, so callers
// check the result.
StageTableCell* StageTable::cellAt(int idx) const
{
    return dynamic_cast<StageTableCell*>(cellAtIndex(idx));
}

StageTableCell* StageTable::getFocusedCell() const
{
    return cellAt(_focusIdx);
}

LevelCard* StageTable::getStageCard(const stage::Index& index) const
{
    StageTableCell* cell = getFocusedCell();
    return cell != nullptr ? cell->getStageCard(index) : nullptr;
}

void StageTable::showLastCard()
{
    if (StageTableCell* cell = cellAt(_cellCount - 1)) {
        cell->showLastCard();
    }
}

void StageTable::hideLastCard()
{
    if (StageTableCell* cell = cellAt(_cellCount - 1)) {
        cell->hideLastCard();
    }
}

// Leaving the scene gives up the listener, so the owner must set one again before putting the
// table back.
void StageTable::onExit()
{
    safeRelease(_listener);
    TableView::onExit();
}

bool StageTable::onTouchBegan(Touch* touch, Event* event)
{
    // Refusing the touch here keeps its later moves and lift away from a running animation.
    if (_animating) {
        return false;
    }
    _pinchedIn = false;
    return TableView::onTouchBegan(touch, event);
}

void StageTable::onTouchMoved(Touch* touch, Event* event)
{
    if (!_scrollEnabled) {
        return;
    }
    TableView::onTouchMoved(touch, event);
    const Vector<Touch*>& touches = getTouches();
    // Pinching needs exactly two fingers, no drag in progress and a known starting distance, which
    // also guards the division below.
    if (touches.size() != 2 || isDragging() || getTouchLength() <= 0.0f) {
        return;
    }
    const float distance = getContainer()
                               ->convertTouchToNodeSpace(touches.at(0))
                               .distance(getContainer()->convertTouchToNodeSpace(touches.at(1)));
    // Fingers that start 400 apart count as pinched once they are closer than 260. The flag stays
    // set if they spread again, until a lift consumes it or a new touch resets it.
    if (distance / getTouchLength() < PINCH_IN_RATIO) {
        _pinchedIn = true;
    }
}

// The direction along each axis does not matter. In a table 720 high, a travel of (50, -160)
// cancels, since 160 exceeds both 50 and 144; (50, -120) is too short.
bool StageTable::isCancellingSwipe(const Vec2& travel) const
{
    const float sideways = std::fabs(travel.x);
    const float upright = std::fabs(travel.y);
    return upright > sideways && sideways < CANCEL_MAX_SIDEWAYS &&
        upright > getContentSize().height * CANCEL_HEIGHT_SHARE;
}

void StageTable::onTouchEnded(Touch* touch, Event* event)
{
    // A hidden table still lets the scroll view finish its touch bookkeeping but reports nothing.
    if (!isVisible()) {
        ScrollView::onTouchEnded(touch, event);
        return;
    }
    // A listener may take the table off the scene.
    retain();
    auto* cell = dynamic_cast<StageTableCell*>(TableTouchUtil::takeTouchedCell(this, touch));
    ScrollView::onTouchEnded(touch, event);
    // The flag is read after the scroll view has handled the lift, so an animation running by then
    // swallows both cancel and tap.
    if (!_animating && _listener != nullptr) {
        EventListener* listener = _listener;
        // The callback may replace the listener or trigger onExit, either of which drops the
        // table's reference while the listener's own function is still running.
        listener->retain();
        if (_pinchedIn || isCancellingSwipe(touch->getLocation() - touch->getStartLocation())) {
            _pinchedIn = false;
            if (listener->onStageSelectCancelled) {
                listener->onStageSelectCancelled();
            }
        } else if (cell != nullptr) {
            if (LevelCard* card = cell->getTouchedCard(cell->convertTouchToNodeSpace(touch))) {
                reportSelected(listener, cell, card);
            }
        }
        listener->release();
    }
    release();
}

void StageTable::scrollViewDidScroll(ScrollView* view)
{
    TableView::scrollViewDidScroll(view);
    const float x = getContentOffset().x;
    // Outside the scroll range the strip is beyond its first or last page, and no snap starts
    // until it is back within it.
    if (isDecelerating() && x >= minContainerOffset().x && x <= maxContainerOffset().x) {
        fitToNearlyCell();
    }
}

Size StageTable::cellSizeForTable(TableView* /*table*/)
{
    return _cellSize;
}

TableViewCell* StageTable::tableCellAtIndex(TableView* /*table*/, std::ptrdiff_t idx)
{
    // A recycled cell still holds another page's cards; createContent replaces them all. An empty
    // queue gives null, which the cast passes on, and a new cell is made.
    auto* cell = dynamic_cast<StageTableCell*>(dequeueCell());
    if (cell == nullptr) {
        cell = StageTableCell::create(_cellSize);
    }
    if (cell != nullptr) {
        const int cellIdx = static_cast<int>(idx);
        cell->createContent(StageDataUtil::getStageDatasForStageCell(cellIdx, _folderType, _affordEnoughSpace),
                            _folderType, _affordEnoughSpace, cellIdx);
    }
    return cell;
}

std::ptrdiff_t StageTable::numberOfCellsInTableView(TableView* /*table*/)
{
    return _cellCount;
}
