#pragma once

#include "platform/base/Size.h"

#include <cstddef>

namespace platform {

class TableView;
class TableViewCell;

// What a TableView shows: how many cells, their sizes and the cells themselves.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual std::ptrdiff_t numberOfCellsInTableView(TableView* table) = 0;
    // The size of one cell; by default every cell has cellSizeForTable's size.
    virtual Size tableCellSizeForIndex(TableView* table, std::ptrdiff_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    // The cell for the index, typically table->dequeueCell() rebuilt, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t idx) = 0;
};

} // namespace platform
