/*
 * Shows the folders as a horizontal table that is its own data source, and turns a finished touch
 * into a call of the listener. _focusedType links the parts: focus() and a touched folder set it,
 * and the animations pass it to the cell as the folder that stays in place. _animating is set for
 * the length of a show or hide sequence and blocks touches. Sequences carry one tag, so starting
 * or forcing a state first stops the one that runs.
 */
#include "select/table/FolderTable.h"

#include "platform/scene/Touch.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "select/table/FolderTableCell.h"

#include <new>

using namespace platform;

namespace {

// Tags the show and hide sequences, so a new one or a plain show or hide ends them.
constexpr int ANIMATION_TAG = 0x46546162;

} // namespace

FolderTable::EventListener* FolderTable::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return autoreleaseIfInitialized(listener, listener != nullptr);
}

FolderTable* FolderTable::create(const Size& size)
{
    auto* table = new (std::nothrow) FolderTable();
    return autoreleaseIfInitialized(table, table != nullptr && table->initWithSize(size));
}

FolderTable::~FolderTable()
{
    safeRelease(_listener);
}

bool FolderTable::initWithSize(const Size& size)
{
    if (!TableView::initWithViewSize(size)) {
        return false;
    }
    // Must be set before reloadData(), since the data source methods give this size to the table
    // and to new cells.
    _cellSize = size;
    setDataSource(this);
    setDirection(Direction::HORIZONTAL);
    setBounceable(false);
    reloadData();
    return true;
}

// NONE is 8, and the division alone would give page 1, so it is sent to the first page by hand.
// MYSTAGE, 7, still gives 0.
int FolderTable::folderTypeToIdx(Folder::Type type)
{
    return type == Folder::NONE ? 0 : type / FolderTableCell::FOLDERS_PER_CELL;
}

void FolderTable::focus(Folder::Type type)
{
    _focusedType = type;
    // The content moves left by one cell width per page, hence the negative offset; page 0 gives
    // 0.
    setContentOffset(Vec2(-_cellSize.width * static_cast<float>(folderTypeToIdx(type)), 0));
}

FolderTableCell* FolderTable::getFocusedCell() const
{
    return dynamic_cast<FolderTableCell*>(cellAtIndex(folderTypeToIdx(_focusedType)));
}

// Null when the page has no cell at the moment or the cell holds no folder of the focused type, so
// callers have to check.
Folder* FolderTable::getFocusedFolder() const
{
    FolderTableCell* cell = getFocusedCell();
    return cell != nullptr ? cell->getFolder(_focusedType) : nullptr;
}

void FolderTable::setShown(bool shown)
{
    stopActionByTag(ANIMATION_TAG);
    // A stopped sequence never reaches the callback that clears the flag, and without this line
    // touches would stay refused.
    _animating = false;
    setVisible(shown);
}

void FolderTable::show()
{
    resetTouches();
    setShown(true);
}

void FolderTable::hide()
{
    setShown(false);
}

void FolderTable::showWithAnimation()
{
    show();
    _animating = true;
    // The cell is looked up when the sequence runs its first step, not during this call. If there
    // is none by then, the table still becomes touchable after the delay.
    Action* animation = runAction(Sequence::create(CallFunc::create([this] {
                                                       if (FolderTableCell* cell = getFocusedCell()) {
                                                           cell->showWithAnimation(_focusedType);
                                                       }
                                                   }),
                                                   DelayTime::create(ANIMATION_DURATION),
                                                   CallFunc::create([this] { _animating = false; })));
    animation->setTag(ANIMATION_TAG);
}

void FolderTable::hideWithAnimation()
{
    // A show sequence still running would otherwise clear _animating in the middle of the hide.
    stopActionByTag(ANIMATION_TAG);
    _animating = true;
    // Brings the focused page into view first, so that its cell can be found for the slide. The
    // table itself stays visible until the delay has passed.
    focus(_focusedType);
    if (FolderTableCell* cell = getFocusedCell()) {
        cell->hideWithAnimation(_focusedType);
    }
    Action* animation = runAction(Sequence::create(DelayTime::create(ANIMATION_DURATION), CallFunc::create([this] {
                                                       _animating = false;
                                                       setVisible(false);
                                                   })));
    animation->setTag(ANIMATION_TAG);
}

void FolderTable::setEventListener(EventListener* listener)
{
    assignRetained(_listener, listener);
}

void FolderTable::onExit()
{
    TableView::onExit();
    // The table gives up its listener on leaving the scene, so an owner that puts it back has to
    // set one again.
    safeRelease(_listener);
}

bool FolderTable::onTouchBegan(Touch* touch, Event* event)
{
    if (_animating) {
        return false;
    }
    return TableView::onTouchBegan(touch, event);
}

// Picks the cell before clearTouchedCell() and the scroll handling, then reports the folder under
// the touch last. The touch must end inside the table's bounds, which are moved from the parent's
// space to the screen for the test. The cell is retained because the listener may cause it to be
// removed while it is still in use here.
void FolderTable::onTouchEnded(Touch* touch, Event* event)
{
    // The listener may remove the table.
    retain();
    FolderTableCell* candidate = nullptr;
    if (isVisible() && getTouchedCell() != nullptr) {
        Rect box = getBoundingBox();
        if (getParent() != nullptr) {
            box.origin = getParent()->convertToWorldSpace(box.origin);
        }
        if (box.containsPoint(touch->getLocation())) {
            candidate = dynamic_cast<FolderTableCell*>(getTouchedCell());
        }
    }
    clearTouchedCell();
    if (candidate != nullptr) {
        candidate->retain();
    }
    ScrollView::onTouchEnded(touch, event);
    // Checked again because an animation may have started after the touch began.
    if (candidate != nullptr && !_animating) {
        if (Folder* folder = candidate->getTouchedFolder(candidate->convertToNodeSpace(touch->getLocation()))) {
            // Set before the call, so the listener already finds the touched folder as the focused
            // one.
            _focusedType = folder->getType();
            if (_listener != nullptr && _listener->onFolderSelected) {
                EventListener* listener = _listener;
                // The callback may replace the table's listener; this reference keeps the running
                // function alive until it returns.
                listener->retain();
                listener->onFolderSelected(candidate, folder);
                listener->release();
            }
        }
    }
    if (candidate != nullptr) {
        candidate->release();
    }
    release();
}

std::ptrdiff_t FolderTable::numberOfCellsInTableView(TableView* table)
{
    return _cellCount;
}

Size FolderTable::tableCellSizeForIndex(TableView* table, std::ptrdiff_t idx)
{
    return _cellSize;
}

// A reused cell has its folders rebuilt by createContent(), so pointers to a cell's folders must
// not be kept across a reload.
TableViewCell* FolderTable::tableCellAtIndex(TableView* table, std::ptrdiff_t idx)
{
    auto* cell = dynamic_cast<FolderTableCell*>(dequeueCell());
    if (cell == nullptr) {
        cell = FolderTableCell::create(_cellSize);
    }
    if (cell != nullptr) {
        cell->createContent(static_cast<int>(idx));
    }
    return cell;
}
