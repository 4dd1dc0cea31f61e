#pragma once

#include "platform/base/Size.h"
#include "platform/ui/TableViewCell.h"

#include <cstddef>

namespace platform {
class TableView;
}

// The common base of the game's table cells. Each cell class defines its own pair of
// size functions, which its table's data source hands to the table.
class PlinkoraTableViewCell : public platform::TableViewCell {
public:
    static platform::Size cellSize(platform::TableView* table, std::ptrdiff_t idx);
    static platform::Size cellSize(platform::TableView* table);

protected:
    PlinkoraTableViewCell() = default;
    // A subclass runs this first, then builds its content.
    virtual bool initWithTable(platform::TableView* table, std::ptrdiff_t idx);
};
