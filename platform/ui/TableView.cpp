/*
 * Lays cells out along one axis and keeps only those overlapping the view live. resizeContent()
 * turns the data source's cell sizes into running positions; a reported scroll leads to
 * placeVisibleCells(), which finds the visible index range by binary search, recycles the cells
 * outside it and requests the missing ones. Recycled cells wait on a free list for dequeueCell().
 * The searches need _cellPositions in ascending order and _cellsInView sorted by index. The touch
 * handlers add a marked cell to ScrollView's gesture handling.
 */
#include "platform/ui/TableView.h"

#include "platform/scene/Touch.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <algorithm>
#include <new>

namespace platform {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    auto* table = new (std::nothrow) TableView();
    if (table == nullptr) {
        return nullptr;
    }
    table->setDataSource(dataSource);
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    // The first layout also sets the offset, which reports a scroll and so places the first cells.
    table->updateContentSize();
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!ScrollView::initWithViewSize(viewSize, container)) {
        return false;
    }
    setDirection(Direction::VERTICAL);
    // Qualified because this class's setDelegate() hides the inherited one and takes a table
    // delegate.
    ScrollView::setDelegate(this);
    return true;
}

// ---- geometry ----

Size TableView::cellSize(std::ptrdiff_t idx)
{
    return _dataSource->tableCellSizeForIndex(this, idx);
}

float TableView::fillPosition(const Vec2& containerPoint) const
{
    // Container y grows upwards while indices run down from the top: in content 500 high, y 450
    // lies at position 50.
    return isHorizontal() ? containerPoint.x : getContainer()->getContentSize().height - containerPoint.y;
}

Vec2 TableView::offsetFromIndex(std::ptrdiff_t idx) const
{
    auto index = static_cast<std::size_t>(idx);
    if (isHorizontal()) {
        return Vec2(_cellPositions[index], 0.0f);
    }
    // A cell's origin is its bottom edge, hence the next position. With positions {0, 40, 100} and
    // a container 100 high, cell 0 sits at y 60 and cell 1 at y 0. The index must be between 0 and
    // cellCount() - 1.
    return Vec2(0.0f, getContainer()->getContentSize().height - _cellPositions[index + 1]);
}

std::ptrdiff_t TableView::indexAtContainerPoint(const Vec2& point) const
{
    float position = fillPosition(point);
    if (cellCount() <= 0 || position < 0.0f || position > _cellPositions.back()) {
        return TableViewCell::INVALID_INDEX;
    }
    auto after = std::upper_bound(_cellPositions.begin(), _cellPositions.end(), position);
    // A point on a boundary belongs to the later cell: with positions {0, 40, 100}, 40 gives index
    // 1. The very end, 100, would give 2 and is held to the last cell.
    return std::min(cellCount() - 1, static_cast<std::ptrdiff_t>(after - _cellPositions.begin()) - 1);
}

void TableView::updateContentSize()
{
    resizeContent();
}

bool TableView::resizeContent()
{
    _cellPositions.assign(1, 0.0f);
    std::ptrdiff_t count = _dataSource != nullptr ? _dataSource->numberOfCellsInTableView(this) : 0;
    for (std::ptrdiff_t idx = 0; idx < count; ++idx) {
        Size size = cellSize(idx);
        // Sizes of 40 and 60 give {0, 40, 100}, one entry more than there are cells.
        _cellPositions.push_back(_cellPositions.back() + (isHorizontal() ? size.width : size.height));
    }
    const Size& view = getViewSize();
    float total = _cellPositions.back();
    setContentSize(isHorizontal() ? Size(total, view.height) : Size(view.width, total));

    // A changed direction counts as a first layout, since the old offset belongs to the other
    // axis.
    bool firstLayout = !_laidOut || _laidOutDirection != getDirection();
    // Recorded before the offset is set, because that calls the delegate, and a reload from there
    // must not be taken for a first layout.
    _laidOut = true;
    _laidOutDirection = getDirection();
    if (!firstLayout) {
        return false;
    }
    // A vertical table shows its top at the minimum offset: -700 for a view of 300 over content of
    // 1000.
    setContentOffset(isHorizontal() ? maxContainerOffset() : Vec2(0.0f, minContainerOffset().y));
    return true;
}

// ---- cells ----

TableViewCell* TableView::cellAtIndex(std::ptrdiff_t idx) const
{
    auto it = std::lower_bound(_cellsInView.begin(), _cellsInView.end(), idx,
                               [](const TableViewCell* cell, std::ptrdiff_t value) { return cell->getIdx() < value; });
    return it != _cellsInView.end() && (*it)->getIdx() == idx ? *it : nullptr;
}

TableViewCell* TableView::dequeueCell()
{
    if (_freeCells.empty()) {
        return nullptr;
    }
    TableViewCell* cell = _freeCells.back();
    // Keeps the cell alive once the free list lets go of it, until the caller has taken it over.
    cell->retain();
    cell->autorelease();
    _freeCells.popBack();
    return cell;
}

void TableView::recycleCell(TableViewCell* cell)
{
    // Held for the whole method, as leaving the live list and the container could otherwise drop
    // the last reference.
    cell->retain();
    _cellsInView.eraseObject(cell);
    if (cell == _touchedCell) {
        _touchedCell = nullptr;
    }
    if (_tableDelegate != nullptr) {
        // Called before reset(), so the delegate can still read the cell's index, though the cell
        // has already left the live list.
        _tableDelegate->tableCellWillRecycle(this, cell);
    }
    _freeCells.pushBack(cell);
    cell->reset();
    if (cell->getParent() == getContainer()) {
        getContainer()->removeChild(cell, true);
    }
    cell->release();
}

void TableView::placeCell(std::ptrdiff_t idx)
{
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    // A null cell leaves a gap that is requested again at the next placement. A cell that is
    // already live is refused, as it cannot stand for two indices.
    if (cell == nullptr || _cellsInView.contains(cell)) {
        return;
    }
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent() != nullptr) {
            // No clean-up here, as the cell is only changing parents.
            cell->removeFromParentAndCleanup(false);
        }
        getContainer()->addChild(cell);
    }
    auto at = std::lower_bound(_cellsInView.begin(), _cellsInView.end(), idx,
                               [](const TableViewCell* live, std::ptrdiff_t value) { return live->getIdx() < value; });
    _cellsInView.insert(static_cast<std::size_t>(at - _cellsInView.begin()), cell);
}

void TableView::placeVisibleCells()
{
    std::ptrdiff_t count = cellCount();
    const Size& view = getViewSize();
    Vec2 offset = getContentOffset();
    float start = 0.0f;
    float end = 0.0f;
    if (isHorizontal()) {
        start = -offset.x;
        end = start + view.width;
    } else {
        // The visible span is measured from the content's top: content 1000 high at offset -700 in
        // a view of 300 gives end 300 and start 0.
        end = getContainer()->getContentSize().height + offset.y;
        start = end - view.height;
    }
    // Cells whose span [position, next position) overlaps (start, end).
    auto first = static_cast<std::ptrdiff_t>(std::upper_bound(_cellPositions.begin() + 1, _cellPositions.end(), start) -
                                             (_cellPositions.begin() + 1));
    // With positions {0, 40, 100} and a span from 40 to 100, first and last are both 1, because
    // cell 0 ends exactly where the span starts.
    auto last = static_cast<std::ptrdiff_t>(std::lower_bound(_cellPositions.begin(), _cellPositions.end() - 1, end) -
                                            _cellPositions.begin()) -
        1;
    // An empty table gives first 0 and last -1, so nothing is placed.
    last = std::min(last, count - 1);

    // Walks backwards because recycleCell() erases from this list.
    for (std::size_t index = _cellsInView.size(); index-- > 0;) {
        TableViewCell* cell = _cellsInView.at(index);
        if (cell->getIdx() < first || cell->getIdx() > last) {
            recycleCell(cell);
        }
    }
    // Runs after the recycling, so the data source can dequeue the cells just freed.
    for (std::ptrdiff_t idx = first; idx <= last; ++idx) {
        if (cellAtIndex(idx) == nullptr) {
            placeCell(idx);
        }
    }
}

void TableView::reloadData()
{
    while (!_cellsInView.empty()) {
        recycleCell(_cellsInView.back());
    }
    // A first layout has already placed the cells by setting the offset; otherwise no scroll was
    // reported and the placement is started here.
    if (!resizeContent()) {
        scrollViewDidScroll(this);
    }
}

// ---- scroll delegate ----

void TableView::scrollViewDidScroll(ScrollView*)
{
    if (_dataSource != nullptr) {
        placeVisibleCells();
    }
    if (_tableDelegate != nullptr) {
        _tableDelegate->scrollViewDidScroll(this);
    }
}

void TableView::scrollViewDidZoom(ScrollView*)
{
    if (_tableDelegate != nullptr) {
        _tableDelegate->scrollViewDidZoom(this);
    }
}

// ---- touches ----

void TableView::unhighlightTouchedCell()
{
    if (_touchedCell == nullptr) {
        return;
    }
    TableViewCell* cell = _touchedCell;
    // Cleared before the call, so the delegate no longer finds a marked cell and a nested call
    // does not report it twice.
    _touchedCell = nullptr;
    if (_tableDelegate != nullptr) {
        _tableDelegate->tableCellUnhighlight(this, cell);
    }
}

bool TableView::onTouchBegan(Touch* touch, Event* event)
{
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    if (getTouches().size() == 1 && !isTouchMoved()) {
        // A point outside the cells gives INVALID_INDEX, for which no live cell is found.
        _touchedCell = cellAtIndex(indexAtContainerPoint(getContainer()->convertTouchToNodeSpace(touch)));
        if (_touchedCell != nullptr && _tableDelegate != nullptr) {
            _tableDelegate->tableCellHighlight(this, _touchedCell);
        }
    } else {
        // A second finger makes this a pinch, which must not end in a cell being touched.
        unhighlightTouchedCell();
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event)
{
    ScrollView::onTouchMoved(touch, event);
    if (isTouchMoved()) {
        unhighlightTouchedCell();
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event)
{
    // The delegate may remove the table from these calls.
    retain();
    if (isVisible() && _touchedCell != nullptr) {
        // Worked out before the delegate is called, since it may detach the table from its parent.
        Rect box = getBoundingBox();
        if (getParent() != nullptr) {
            box.origin = getParent()->convertToWorldSpace(box.origin);
        }
        TableViewCell* cell = _touchedCell;
        // The unhighlight callback may reload the table and recycle this cell, which is still
        // needed for the touched report.
        cell->retain();
        unhighlightTouchedCell();
        if (box.containsPoint(touch->getLocation()) && _tableDelegate != nullptr) {
            _tableDelegate->tableCellTouched(this, cell);
        }
        cell->release();
    }
    // Comes last, so the delegate still finds the touch in getTouches() during the calls above.
    ScrollView::onTouchEnded(touch, event);
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event)
{
    ScrollView::onTouchCancelled(touch, event);
    unhighlightTouchedCell();
}

} // namespace platform
