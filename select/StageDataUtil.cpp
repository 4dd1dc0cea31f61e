/*
 * Translates between cells of the hub's tables and the stages they stand for, with one branch per
 * kind of folder. Story stages follow from arithmetic alone, while user-made stages are looked up
 * in the StageCraftManager catalogue. For the pickup, hot and level folders the answers about
 * stage cells also depend on the catalogue's current area, so that must be set before the stage
 * table is loaded. Positions without a stage give empty stage data or a shorter list, not null.
 */
#include "select/StageDataUtil.h"

#include "craft/service/StageCraftManager.h"
#include "game/scene/StageData.h"
#include "player/data/UserDataManager.h"
#include "select/StageInformation.h"

#include <cmath>

namespace {

using StageList = StageCraftManager::StageList;

StageCraftManager* catalogue()
{
    return StageCraftManager::getInstance();
}

int cellsFor(std::size_t stageCount, bool affordEnoughSpace)
{
    // Divided as floats so that ceil can round a partly filled cell up: 13 stages at 12 per cell
    // give 1.08 and so 2 cells, while 0 stages give 0.
    const float cells =
        static_cast<float>(stageCount) / static_cast<float>(StageDataUtil::getStagePerCell(affordEnoughSpace));
    return static_cast<int>(std::ceil(cells));
}

// The stage cell's area: the cell itself with 12 per cell, half of it with 6.
int cellArea(int cell, bool affordEnoughSpace)
{
    return affordEnoughSpace ? cell : cell / 2;
}

// The first stage number of a cell within its area.
int cellStageOffset(int cell, bool affordEnoughSpace)
{
    return !affordEnoughSpace && cell % 2 != 0 ? StageDataUtil::getStagePerCell(false) : 0;
}

std::string currentPickupGroupName()
{
    // Area cells start with a dummy at 0, but pickup names are numbered from 0, so the current
    // cell 1 is name 0.
    return catalogue()->getPickupAreaName(catalogue()->getCurrentAreaIdx(Folder::PICKUP) - 1);
}

StageList currentAreaStages(Folder::Type folder)
{
    return catalogue()->getStagesFromAreaIndex(folder, catalogue()->getCurrentAreaIdx(folder));
}

StageData* firstOf(const StageList& list, const stage::Index& index)
{
    // front() may not be called on an empty list, so a list without stages becomes the empty stage
    // data.
    return list.empty() ? StageData::create() : StageData::create(list.front(), index);
}

StageData* firstOf(const StageList& list, int position)
{
    return list.empty() ? StageData::create() : StageData::create(list.front(), position);
}

} // namespace

int StageDataUtil::getStagePerCell(bool affordEnoughSpace)
{
    return affordEnoughSpace ? 12 : 6;
}

int StageDataUtil::getAreaCellNum(Folder::Type folder)
{
    // The story constant already contains the two dummy cells; the catalogue's count does not, so
    // they are added here.
    return folder == Folder::BASIC ? STORY_AREA_CELL_COUNT : catalogue()->getAreaCellNum(folder) + 2;
}

int StageDataUtil::getStageCellNum(Folder::Type folder, bool affordEnoughSpace)
{
    switch (folder) {
    case Folder::BASIC:
        // The two dummies are taken off again: 43 areas * 12 stages make 43 cells at 12 per cell,
        // or 86 at 6.
        return (STORY_AREA_CELL_COUNT - 2) * AREA_STAGE_COUNT / getStagePerCell(affordEnoughSpace);
    case Folder::PICKUP:
        return cellsFor(catalogue()->getPickupStages(currentPickupGroupName()).size(), affordEnoughSpace);
    case Folder::HOT:
    case Folder::LEVEL:
        return cellsFor(currentAreaStages(folder).size(), affordEnoughSpace);
    default:
        return cellsFor(catalogue()->getStages(folder).size(), affordEnoughSpace);
    }
}

int StageDataUtil::getAreaCellIdxFromStageDataIndex(const stage::Index& index, Folder::Type folder)
{
    // In these folders the index does not decide the area cell. The cell chosen last is returned,
    // whatever `index` holds.
    if (folder == Folder::PICKUP || StageCraftManager::isAreaFolder(folder)) {
        return catalogue()->getCurrentAreaIdx(folder);
    }
    // One is added for the leading dummy cell: area 0 is in cell 1.
    return index.area + 1;
}

int StageDataUtil::getStageCellIdxFromStageDataIndex(const stage::Index& index, bool affordEnoughSpace,
                                                     Folder::Type /*folder*/)
{
    // Stage 7 of area 1 is in cell 1 at 12 per cell, and in cell 1 * 2 + 7 / 6 = 3 at 6 per cell.
    return affordEnoughSpace ? index.area : index.area * 2 + index.stage / getStagePerCell(false);
}

int StageDataUtil::getStageDataIndexFromStageCellIdx(int cell, bool affordEnoughSpace, Folder::Type folder)
{
    if (folder == Folder::PICKUP) {
        return catalogue()->getPickupAreaNo(catalogue()->idxToPickupAreaAndPage(cell, affordEnoughSpace).first);
    }
    return cell * getStagePerCell(affordEnoughSpace);
}

StageData* StageDataUtil::getStageDataForAreaCell(int cell, Folder::Type folder)
{
    switch (folder) {
    case Folder::BASIC:
        return StageData::create(stage::Information(cell - 1, 0));
    case Folder::PICKUP: {
        const std::string name = catalogue()->getPickupAreaName(cell - 1);
        return name.empty() ? StageData::create()
                            : firstOf(catalogue()->getPickupStages(name), stage::Index(cell - 1, 0));
    }
    case Folder::HOT:
    case Folder::LEVEL:
        // The catalogue is asked with the cell number itself, the same number that
        // getCurrentAreaIdx keeps, while the index counts areas from 0.
        return firstOf(catalogue()->getStagesFromAreaIndex(folder, cell), stage::Index(cell - 1, 0));
    default: {
        const StageList list = catalogue()->getStages(folder);
        // Cell 2 starts at position 12. The leading dummy, cell 0, gives -12, and the closing one
        // can pass the end of the list; the check below turns both into empty stage data.
        const int position = (cell - 1) * AREA_STAGE_COUNT;
        if (position < 0 || position >= static_cast<int>(list.size())) {
            return StageData::create();
        }
        return StageData::create(list[static_cast<std::size_t>(position)], position);
    }
    }
}

StageData* StageDataUtil::getStageDataForStageCell(int cell, Folder::Type folder, bool affordEnoughSpace)
{
    switch (folder) {
    case Folder::BASIC:
        return StageData::create(stage::Information(cellArea(cell, affordEnoughSpace), 0));
    case Folder::PICKUP: {
        const std::string name = catalogue()->idxToPickupAreaAndPage(cell, affordEnoughSpace).first;
        return firstOf(catalogue()->getPickupStages(name), stage::Index(catalogue()->getPickupAreaNo(name), 0));
    }
    case Folder::HOT:
    case Folder::LEVEL: {
        const int area = catalogue()->getCurrentAreaIdx(folder);
        return firstOf(catalogue()->getStagesFromAreaIndex(folder, area), stage::Index(area, 0));
    }
    default:
        return firstOf(catalogue()->getStages(cell + 1, folder), cell * getStagePerCell(affordEnoughSpace));
    }
}

StageData* StageDataUtil::getDefaultStageData(Folder::Type folder)
{
    switch (folder) {
    case Folder::BASIC:
        return StageData::create(stage::Information(UserDataManager::getInstance()->getLatestArea(), 0));
    case Folder::PICKUP: {
        const std::string name = catalogue()->getPickupAreaName(0);
        return name.empty() ? StageData::create() : firstOf(catalogue()->getPickupStages(name), 0);
    }
    case Folder::HOT:
    case Folder::LEVEL:
        return firstOf(currentAreaStages(folder), 0);
    default:
        return firstOf(catalogue()->getStages(folder), 0);
    }
}

std::vector<StageData*> StageDataUtil::getStageDatasForStageCell(int cell, Folder::Type folder, bool affordEnoughSpace)
{
    const int perCell = getStagePerCell(affordEnoughSpace);
    // For cell 3 at 6 per cell this is area 1, stage 6, so the cell shows the second half of the
    // area.
    const stage::Index first(cellArea(cell, affordEnoughSpace), cellStageOffset(cell, affordEnoughSpace));
    std::vector<StageData*> datas;
    if (folder == Folder::BASIC) {
        for (int i = 0; i < perCell; ++i) {
            datas.push_back(StageData::create(stage::Information(first.area, first.stage + i)));
        }
        return datas;
    }
    if (folder == Folder::PICKUP) {
        // The catalogue has already cut the group down to this cell's page, so the loop takes the
        // whole result and needs no limit of its own.
        const StageList page = catalogue()->getPickupStages(currentPickupGroupName(), cell, affordEnoughSpace);
        for (std::size_t i = 0; i < page.size(); ++i) {
            datas.push_back(StageData::create(page[i], stage::Index(first.area, first.stage + static_cast<int>(i))));
        }
        return datas;
    }
    // Folders with areas list only the current area's stages; the rest use one list for the whole
    // folder. The cell number counts from the start of whichever list is used.
    const bool byArea = StageCraftManager::isAreaFolder(folder);
    const StageList list = byArea ? currentAreaStages(folder) : catalogue()->getStages(folder);
    for (int i = 0; i < perCell; ++i) {
        const long position = static_cast<long>(cell) * perCell + i;
        // The last cell may be partly filled. With 15 stages at 12 per cell, cell 1 takes
        // positions 12 to 14 and stops at 15.
        if (position < 0 || position >= static_cast<long>(list.size())) {
            break;
        }
        const stage::remote::Information& record = list[static_cast<std::size_t>(position)];
        // A stage in an area folder is numbered from the cell's area and offset, while one from a
        // plain folder carries its position in the whole list.
        datas.push_back(byArea ? StageData::create(record, stage::Index(first.area, first.stage + i))
                               : StageData::create(record, static_cast<int>(position)));
    }
    return datas;
}
