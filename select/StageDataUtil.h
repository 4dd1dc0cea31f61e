#pragma once

#include "select/StageIndex.h"
#include "select/table/Folder.h"

#include <vector>

class StageData;

// Turns a folder and a cell of the area or stage table into the stages the cell shows,
// counts the cells and finds the cell of a stage. Story stages are computed; user-made
// stages are read from the catalogue at the time of the call. A stage cell holds 12
// stages when `affordEnoughSpace` is true, else 6. Stage data is returned autoreleased.
class StageDataUtil {
public:
    static constexpr int STORY_AREA_CELL_COUNT = 45;
    static constexpr int AREA_STAGE_COUNT = 12;

    StageDataUtil() = delete;

    static int getStagePerCell(bool affordEnoughSpace);
    // Dummy cells at both ends included.
    static int getAreaCellNum(Folder::Type folder);
    static int getStageCellNum(Folder::Type folder, bool affordEnoughSpace);
    static int getAreaCellIdxFromStageDataIndex(const stage::Index& index, Folder::Type folder);
    static int getStageCellIdxFromStageDataIndex(const stage::Index& index, bool affordEnoughSpace,
                                                 Folder::Type folder);
    // The list position of the cell's first stage; for the pickup folder a group number.
    static int getStageDataIndexFromStageCellIdx(int cell, bool affordEnoughSpace, Folder::Type folder);
    // The empty stage data for a cell that stands for nothing.
    static StageData* getStageDataForAreaCell(int cell, Folder::Type folder);
    static StageData* getStageDataForStageCell(int cell, Folder::Type folder, bool affordEnoughSpace);
    static StageData* getDefaultStageData(Folder::Type folder);
    static std::vector<StageData*> getStageDatasForStageCell(int cell, Folder::Type folder, bool affordEnoughSpace);
};
