/*
 * Pages through a festival pack's stages on top of the general stage table. initWithPack retains
 * the pack and works out the page count, then reloadData has the table ask tableCellAtIndex for
 * pages, which fill themselves from the pack. A tap comes back through reportSelected, which hands
 * it to the listener in festival types.
 */
#include "festival/hub/FestivalTable.h"

#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "festival/hub/FestivalTableViewCell.h"

#include <algorithm>
#include <new>

FestivalTable::FestivalEventListener* FestivalTable::FestivalEventListener::create()
{
    auto* listener = new (std::nothrow) FestivalEventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr && listener->init());
}

FestivalTable* FestivalTable::create(FestivalPackData* pack, const platform::Size& size)
{
    auto* table = new (std::nothrow) FestivalTable();
    return platform::autoreleaseIfInitialized(table, table != nullptr && table->initWithPack(pack, size));
}

FestivalTable::~FestivalTable()
{
    platform::safeRelease(_pack);
}

bool FestivalTable::initWithPack(FestivalPackData* pack, const platform::Size& size)
{
    if (pack == nullptr) {
        return false;
    }
    // Retained for the table's life and released in the destructor; the cells and
    // getStageDataForCell read stages from it.
    platform::assignRetained(_pack, pack);
    if (!initWithSize(size)) {
        return false;
    }
    _cellSize = size;
    const int stages = static_cast<int>(pack->getStages().size());
    const int perPage = getStagePerCell();
    // Rounds up: 13 stages at 12 a page give (13 + 11) / 12 = 2 pages. An empty pack gives 0,
    // raised to 1. Both the count and the cell size must be set before reloadData.
    _cellCount = std::max(1, (stages + perPage - 1) / perPage);
    reloadData();
    return true;
}

void FestivalTable::reloadData()
{
    _focusIdx = 0;
    TableView::reloadData();
}

platform::TableViewCell* FestivalTable::tableCellAtIndex(platform::TableView* /*table*/, std::ptrdiff_t idx)
{
    // The cast also yields null when there is no cell to reuse, so a new one is made in either
    // case. A reused cell still holds another page, hence createContent runs for both.
    auto* cell = dynamic_cast<FestivalTableViewCell*>(dequeueCell());
    if (cell == nullptr) {
        cell = FestivalTableViewCell::create(_cellSize);
    }
    if (cell != nullptr) {
        cell->createContent(_pack, static_cast<int>(idx), isAffordEnoughSpace());
    }
    return cell;
}

StageData* FestivalTable::getStageDataForCell(int idx) const
{
    // Gives the page's first stage: page 1 at 12 a page starts at position 12. A negative index is
    // treated as page 0, and a page past the end gives null.
    const std::size_t first = static_cast<std::size_t>(std::max(0, idx)) * static_cast<std::size_t>(getStagePerCell());
    const platform::Vector<FestivalStageData*>& stages = _pack->getStages();
    return first < stages.size() ? stages.at(first) : nullptr;
}

void FestivalTable::reportSelected(EventListener* listener, StageTableCell* cell, LevelCard* card)
{
    auto* festivalListener = dynamic_cast<FestivalEventListener*>(listener);
    auto* page = dynamic_cast<FestivalTableViewCell*>(cell);
    auto* festivalCard = dynamic_cast<FestivalLevelCard*>(card);
    // A listener or card of another type, a null one, or an unset callback makes the tap pass
    // without a report.
    if (festivalListener != nullptr && page != nullptr && festivalCard != nullptr &&
        festivalListener->onFestivalStageSelected) {
        festivalListener->onFestivalStageSelected(page, festivalCard);
    }
}
