#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <cstddef>
#include <vector>

namespace platform {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// A scroll view of cells from a data source, in a row (horizontal) or a column
// (vertical, index 0 at the top). Only the cells intersecting the view are live
// children of the container; on every offset change the cells that left the view
// are recycled (removed with clean-up onto the free list) and the data source is
// asked for the missing ones, at once, so cellAtIndex() is current right after an
// offset change.
//
// The table is its own scroll delegate: it places the cells, then tells its table
// delegate. A single finger marks and highlights the cell under it in began; the mark
// is dropped (unhighlighted) once the finger scrolls or is cancelled, and a release on
// the table reports the cell as touched.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    // The data source is not owned and must outlive the table. It is asked for the
    // cells' sizes and the first cells here, while the container still has its
    // initial size.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* dataSource) { _dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    // Not owned. Replaces the scroll delegate's role for users of the table.
    void setDelegate(TableViewDelegate* delegate) { _tableDelegate = delegate; }
    TableViewDelegate* getDelegate() const { return _tableDelegate; }

    // Recycles every live cell, sizes the content from the data source, keeps the
    // offset (the first layout of a vertical table shows its top) and places the
    // visible cells.
    void reloadData();
    // Sizes the content from the data source's cell sizes.
    void updateContentSize();
    // A recycled cell to rebuild, or null.
    TableViewCell* dequeueCell();
    // The live cell of the index, or null.
    TableViewCell* cellAtIndex(std::ptrdiff_t idx) const;
    // The live cells in index order.
    const Vector<TableViewCell*>& getCellsInView() const { return _cellsInView; }

    // The cell marked by the touch in progress, or null.
    TableViewCell* getTouchedCell() const { return _touchedCell; }
    // Drops the mark without telling the delegate.
    void clearTouchedCell() { _touchedCell = nullptr; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

protected:
    TableView() = default;

private:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    std::ptrdiff_t cellCount() const { return static_cast<std::ptrdiff_t>(_cellPositions.size()) - 1; }
    Size cellSize(std::ptrdiff_t idx);
    // Where along the fill direction a container point lies: x, or the distance from the top.
    float fillPosition(const Vec2& containerPoint) const;
    Vec2 offsetFromIndex(std::ptrdiff_t idx) const;
    std::ptrdiff_t indexAtContainerPoint(const Vec2& point) const;
    // Sizes the content; true when this was the first layout and it moved the offset.
    bool resizeContent();
    void placeVisibleCells();
    void placeCell(std::ptrdiff_t idx);
    void recycleCell(TableViewCell* cell);
    void unhighlightTouchedCell();

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    // Start of every cell along the fill direction, and the total at the end.
    std::vector<float> _cellPositions {0.0f};
    Vector<TableViewCell*> _cellsInView;
    Vector<TableViewCell*> _freeCells;
    TableViewCell* _touchedCell = nullptr;
    bool _laidOut = false;
    Direction _laidOutDirection = Direction::VERTICAL;
};

} // namespace platform
