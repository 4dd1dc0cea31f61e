#pragma once

#include "platform/ui/ScrollViewDelegate.h"

namespace platform {

class TableView;
class TableViewCell;

// Hears a TableView's scrolling and its cells being pressed, tapped and recycled.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap that ended on the table without scrolling, after tableCellUnhighlight.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    // From the began of the touch that pressed the cell.
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // Before the cell leaves the view for the free list.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

} // namespace platform
