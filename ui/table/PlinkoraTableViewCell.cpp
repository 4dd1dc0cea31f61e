/*
 * Gives cells a zero default size and a base init that ignores the table and index.
 */
#include "ui/table/PlinkoraTableViewCell.h"

using namespace platform;

Size PlinkoraTableViewCell::cellSize(TableView*, std::ptrdiff_t)
{
    return Size::ZERO;
}

Size PlinkoraTableViewCell::cellSize(TableView*)
{
    return Size::ZERO;
}

bool PlinkoraTableViewCell::initWithTable(TableView*, std::ptrdiff_t)
{
    return Node::init();
}
