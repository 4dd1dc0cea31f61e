/*
 * Pages a pack's stages through a table view, one cell per page, and reports taps on festival
 * cards. The pack is retained during init, where the number of cells is worked out from its
 * stages. A requested cell is a recycled or new one, filled with its slice of the stages. A
 * finished touch goes through the base table first, and only then does the festival listener hear
 * of a card.
 */
#include "select/standin/FestivalTable.h"

#include "platform/scene/Touch.h"
#include "select/TableTouchUtil.h"
#include "select/standin/FestivalLevelCard.h"
#include "select/standin/FestivalPackData.h"
#include "select/standin/FestivalStageData.h"
#include "select/standin/FestivalTableViewCell.h"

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
    platform::safeRelease(_festivalListener);
}

bool FestivalTable::initWithPack(FestivalPackData* pack, const platform::Size& size)
{
    if (pack == nullptr) {
        return false;
    }
    platform::assignRetained(_pack, pack);
    if (!initWithSize(size)) {
        return false;
    }
    const int stages = static_cast<int>(pack->getStages().size());
    const int perCell = getStagePerCell();
    // Rounds up so that a part-filled last page still gets a cell: at 12 per cell, 25 stages give
    // (25 + 11) / 12 = 3, and an empty pack gives 0.
    _cellCount = (stages + perCell - 1) / perCell;
    // Needs the count set above, since numberOfCellsInTableView answers with it.
    TableView::reloadData();
    return true;
}

void FestivalTable::setEventListener(FestivalEventListener* listener)
{
    // Kept here under its own type for the festival callback and also handed to the base table,
    // which knows it only as a plain listener.
    platform::assignRetained(_festivalListener, listener);
    StageTable::setEventListener(listener);
}

FestivalLevelCard* FestivalTable::getStageCard(const stage::Index& index) const
{
    // Only the focused cell is searched, so a stage on another page gives null.
    auto* cell = dynamic_cast<FestivalTableViewCell*>(getFocusedCell());
    return cell != nullptr ? cell->getFestivalCard(index) : nullptr;
}

void FestivalTable::onTouchEnded(platform::Touch* touch, platform::Event* event)
{
    // The callbacks below may drop the last outside reference to the table; this one keeps it
    // alive until the method ends.
    retain();
    // The base table sees no card in a festival cell, so it only snaps and cancels.
    auto* cell = dynamic_cast<FestivalTableViewCell*>(TableTouchUtil::takeTouchedCell(this, touch));
    // The swipe and the flags are read before the base handler runs, so changes it makes to them
    // do not affect this decision.
    const bool cancelling = _pinchedIn || isCancellingSwipe(touch->getLocation() - touch->getStartLocation());
    const bool refused = _animating || !isVisible();
    StageTable::onTouchEnded(touch, event);
    FestivalEventListener* listener = _festivalListener;
    if (!refused && !cancelling && cell != nullptr && listener != nullptr && listener->onFestivalStageSelected) {
        if (FestivalLevelCard* card = cell->getTouchedFestivalCard(cell->convertTouchToNodeSpace(touch))) {
            // Keeps the running function object alive if the callback replaces the table's
            // listener.
            listener->retain();
            listener->onFestivalStageSelected(cell, card);
            listener->release();
        }
    }
    release();
}

platform::TableViewCell* FestivalTable::tableCellAtIndex(platform::TableView* /*table*/, std::ptrdiff_t idx)
{
    auto* cell = dynamic_cast<FestivalTableViewCell*>(dequeueCell());
    // Reached both when nothing can be recycled and when the recycled cell is of another type.
    if (cell == nullptr) {
        cell = FestivalTableViewCell::create(_cellSize);
    }
    if (cell == nullptr || _pack == nullptr) {
        return cell;
    }
    const auto& stages = _pack->getStages();
    const std::size_t perCell = static_cast<std::size_t>(getStagePerCell());
    const std::size_t first = static_cast<std::size_t>(idx) * perCell;
    std::vector<FestivalStageData*> page;
    // The last page is cut at the end of the pack: at 12 per cell, cell 2 of a 25-stage pack
    // starts at 24 and holds just that one stage.
    for (std::size_t position = first; position < std::min(first + perCell, stages.size()); ++position) {
        page.push_back(stages.at(position));
    }
    cell->createFestivalContent(page, isAffordEnoughSpace());
    return cell;
}

std::ptrdiff_t FestivalTable::numberOfCellsInTableView(platform::TableView* /*table*/)
{
    return _cellCount;
}
