/*
 * Builds a table cell, calling init() only if the allocation succeeded.
 */
#include "platform/ui/TableViewCell.h"

#include <new>

namespace platform {

TableViewCell* TableViewCell::create()
{
    auto* cell = new (std::nothrow) TableViewCell();
    return autoreleaseIfInitialized(cell, cell != nullptr && cell->init());
}

} // namespace platform
