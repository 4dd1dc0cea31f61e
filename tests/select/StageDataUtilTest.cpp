/*
 * Checks the arithmetic and lookups that turn a folder's stages into cells of the stage and area
 * tables, and cells back into stage records. Lists are first put into the shared catalogue, by
 * direct inserts for HOT and through the store for the other user folders, and StageDataUtil then
 * answers from those lists, the current area index and the story progress. Two numberings run
 * through the tests: stage cells count from 0, while area cell 1 stands for the first area or
 * page, because the area table has one extra cell at either end.
 */
#include "select/StageDataUtil.h"

#include "game/scene/StageData.h"
#include "tests/select/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Names for the bool that chooses the cards per cell: true gives 12 and false gives 6.
constexpr bool TWELVE = true;
constexpr bool SIX = false;

std::pair<int, int> indexOf(const StageData* data)
{
    return {data->getIndex().area, data->getIndex().stage};
}

// The index alone can't tell the empty record from a real one, since the first stage of a list
// also sits at (0, 0); the missing id and structure decide.
bool isEmptyData(const StageData* data)
{
    return data->getType() == StageData::USER && data->getRemoteInformation().stageId.empty() &&
        data->getRemoteInformation().structure.empty() && indexOf(data) == std::make_pair(0, 0);
}

class StageDataUtilTest : public select_test::CatalogueFixture {
protected:
    // Hot areas with 7, 0 and 13 stages (area-cell indices 1 to 3), cached as the area fetches leave them.
    void loadHotAreas()
    {
        // The whole folder is cleared before the areas are filled. Area 2 is then cleared by its
        // id and given no records, which leaves an empty area between two filled ones that the
        // tests still count: 3 areas make 5 area cells.
        catalogue->clear(Folder::HOT);
        for (const auto& record : select_test::records(7, "a")) {
            catalogue->addStageWithAreaIndex(record, Folder::HOT, 1);
        }
        catalogue->clearWithAreaId(Folder::HOT, 2);
        for (const auto& record : select_test::records(13, "c")) {
            catalogue->addStageWithAreaIndex(record, Folder::HOT, 3);
        }
    }

    void loadPickupGroups()
    {
        const auto first = select_test::records(13, "p");
        const auto second = select_test::records(5, "q");
        // A pickup group is stored as a name and a list of stage ids, so the records behind those
        // ids are served under NEW. Records and groups both have to be in the store before PICKUP
        // is loaded.
        serveStages(Folder::NEW, first);
        serveStages(Folder::NEW, second);
        store.addPickupGroup("PICKUP_ONE", idsOf(first));
        store.addPickupGroup("PICKUP_TWO", idsOf(second));
        load(Folder::PICKUP);
    }

    static std::vector<std::string> idsOf(const StageCraftManager::StageList& stages)
    {
        std::vector<std::string> ids;
        for (const auto& record : stages) {
            ids.push_back(record.stageId);
        }
        return ids;
    }
};

TEST_F(StageDataUtilTest, CellCountsFollowTheFolderAndTheCardsPerCell)
{
    loadStages(Folder::NEW, 13);
    loadHotAreas();
    loadPickupGroups();
    // HOT and PICKUP count the cells of their current area only, so the index is set first. Both
    // indices chosen here lead to 13 stages: 2 cells of twelve or 3 of six.
    catalogue->setCurrentAreaIdx(Folder::HOT, 3);
    catalogue->setCurrentAreaIdx(Folder::PICKUP, 1);

    struct Case {
        Folder::Type folder;
        bool twelve;
        int cells;
    };
    // The story's 43 areas of 12 stages make 516 stages, thus 43 cells of twelve or 86 of six. The
    // other counts round up: 13 stages need a second cell of twelve for the last one, and an empty
    // FAVORITE list has no cell.
    const Case cases[] = {
        {Folder::BASIC, TWELVE, 43}, {Folder::BASIC, SIX, 86},      {Folder::NEW, TWELVE, 2},
        {Folder::NEW, SIX, 3},       {Folder::FAVORITE, TWELVE, 0}, {Folder::HOT, TWELVE, 2},
        {Folder::HOT, SIX, 3},       {Folder::PICKUP, TWELVE, 2},   {Folder::PICKUP, SIX, 3},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(StageDataUtil::getStageCellNum(row.folder, row.twelve), row.cells)
            << "folder " << row.folder << " twelve " << row.twelve;
    }
    // An area without stages still shows its one default record.
    catalogue->setCurrentAreaIdx(Folder::HOT, 2);
    EXPECT_EQ(StageDataUtil::getStageCellNum(Folder::HOT, TWELVE), 1);

    EXPECT_EQ(StageDataUtil::getStagePerCell(TWELVE), 12);
    EXPECT_EQ(StageDataUtil::getStagePerCell(SIX), 6);
    // Area cells are the areas, groups or pages of twelve plus the two end cells: 3 + 2 for HOT, 2
    // + 2 for PICKUP, 2 + 2 for the 13 stages of NEW, and 0 + 2 for the empty FAVORITE.
    EXPECT_EQ(StageDataUtil::getAreaCellNum(Folder::HOT), 5);
    EXPECT_EQ(StageDataUtil::getAreaCellNum(Folder::PICKUP), 4);
    EXPECT_EQ(StageDataUtil::getAreaCellNum(Folder::NEW), 4);
    EXPECT_EQ(StageDataUtil::getAreaCellNum(Folder::FAVORITE), 2);
}

TEST_F(StageDataUtilTest, TheStoryFolderHasFortyFiveAreaCellsWhateverTheProgress)
{
    EXPECT_EQ(StageDataUtil::getAreaCellNum(Folder::BASIC), 45);
    for (stage::Area area = 1; area <= 20; ++area) {
        manager->setPlayable(area);
    }
    EXPECT_EQ(StageDataUtil::getAreaCellNum(Folder::BASIC), 45);
    // Progress moves the default stage though not the cell count: it is the first stage of area
    // 20, the furthest one made playable.
    EXPECT_EQ(indexOf(StageDataUtil::getDefaultStageData(Folder::BASIC)), std::make_pair(20, 0));
    EXPECT_EQ(StageDataUtil::getDefaultStageData(Folder::BASIC)->getType(), StageData::STORY);
}

TEST_F(StageDataUtilTest, IndicesFindTheirCells)
{
    struct Case {
        stage::Index index;
        bool twelve;
        int cell;
    };
    // An index counts as area * 12 + stage, divided by the cards per cell. For {42, 11} that is
    // 515, which gives cell 42 by twelve and 85 by six; {5, 7} is 67, which gives 5 and 11.
    const Case cases[] = {
        {{42, 11}, TWELVE, 42}, {{42, 11}, SIX, 85}, {{5, 7}, TWELVE, 5}, {{5, 7}, SIX, 11},
        {{0, 5}, SIX, 0},       {{0, 6}, SIX, 1},    {{0, 0}, TWELVE, 0},
    };
    for (const Case& row : cases) {
        for (const Folder::Type folder : {Folder::BASIC, Folder::NEW}) {
            EXPECT_EQ(StageDataUtil::getStageCellIdxFromStageDataIndex(row.index, row.twelve, folder), row.cell)
                << row.index.area << "," << row.index.stage << " twelve " << row.twelve;
        }
    }

    loadHotAreas();
    catalogue->setCurrentAreaIdx(Folder::HOT, 3);
    // For HOT the answer is the current area index, 3, although the stage's own index says area 0.
    // BASIC and NEW take the area from the index and add one for the leading end cell.
    EXPECT_EQ(StageDataUtil::getAreaCellIdxFromStageDataIndex({0, 4}, Folder::HOT), 3);
    EXPECT_EQ(StageDataUtil::getAreaCellIdxFromStageDataIndex({5, 4}, Folder::BASIC), 6);
    EXPECT_EQ(StageDataUtil::getAreaCellIdxFromStageDataIndex({1, 0}, Folder::NEW), 2);

    // The result is the position of the cell's first stage in the list, 3 * 6 = 18 and 3 * 12 =
    // 36. For PICKUP it is the position of the group instead.
    EXPECT_EQ(StageDataUtil::getStageDataIndexFromStageCellIdx(3, SIX, Folder::NEW), 18);
    EXPECT_EQ(StageDataUtil::getStageDataIndexFromStageCellIdx(3, TWELVE, Folder::BASIC), 36);
    loadPickupGroups();
    // 13 stages of the first group take pages 0 and 1 at 12 a page; page 2 is the second group's.
    EXPECT_EQ(StageDataUtil::getStageDataIndexFromStageCellIdx(1, TWELVE, Folder::PICKUP), 0);
    EXPECT_EQ(StageDataUtil::getStageDataIndexFromStageCellIdx(2, TWELVE, Folder::PICKUP), 1);
}

TEST_F(StageDataUtilTest, StoryCellsAreAlwaysFull)
{
    struct Case {
        int cell;
        bool twelve;
        int area;
        int firstStage;
    };
    // By six, two cells share an area and the odd one starts at stage 6: cell 85 is 42 * 2 + 1, so
    // it shows area 42 from stage 6 on.
    const Case cases[] = {{0, TWELVE, 0, 0}, {42, TWELVE, 42, 0}, {85, SIX, 42, 6}, {10, SIX, 5, 0}, {11, SIX, 5, 6}};
    for (const Case& row : cases) {
        const std::vector<StageData*> datas =
            StageDataUtil::getStageDatasForStageCell(row.cell, Folder::BASIC, row.twelve);
        ASSERT_EQ(datas.size(), row.twelve ? 12u : 6u) << row.cell;
        for (std::size_t i = 0; i < datas.size(); ++i) {
            EXPECT_EQ(datas[i]->getType(), StageData::STORY);
            EXPECT_EQ(indexOf(datas[i]), std::make_pair(row.area, row.firstStage + static_cast<int>(i))) << row.cell;
        }
        // The single record for a story cell is the first stage of the area, even for the second
        // half: cell 85 gives (42, 0) while its first card is (42, 6). User lists differ, as their
        // single record is the cell's first card.
        EXPECT_EQ(indexOf(StageDataUtil::getStageDataForStageCell(row.cell, Folder::BASIC, row.twelve)),
                  std::make_pair(row.area, 0));
    }
    EXPECT_EQ(indexOf(StageDataUtil::getStageDataForAreaCell(1, Folder::BASIC)), std::make_pair(0, 0));
    EXPECT_EQ(indexOf(StageDataUtil::getStageDataForAreaCell(43, Folder::BASIC)), std::make_pair(42, 0));
}

TEST_F(StageDataUtilTest, TheLastCellOfAUserListIsShort)
{
    loadStages(Folder::NEW, 13);
    struct Case {
        int cell;
        bool twelve;
        std::vector<std::pair<int, int>> indices;
        std::string firstId;
    };
    // Indices keep twelve stages to an area whatever the cell holds, so s12 is (1, 0) both as cell
    // 1 by twelve and as cell 2 by six. Cell 3 by six would start at position 18, past the 13
    // stages, and comes back empty.
    const Case cases[] = {
        {1, TWELVE, {{1, 0}}, "s12"},
        {2, SIX, {{1, 0}}, "s12"},
        {1, SIX, {{0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}, {0, 11}}, "s6"},
        {3, SIX, {}, ""},
    };
    for (const Case& row : cases) {
        // The catalogue holds a page size of its own, which is kept equal to the cell size asked
        // for in the same row.
        catalogue->setStagePerPage(StageDataUtil::getStagePerCell(row.twelve));
        const std::vector<StageData*> datas =
            StageDataUtil::getStageDatasForStageCell(row.cell, Folder::NEW, row.twelve);
        std::vector<std::pair<int, int>> indices;
        for (const StageData* data : datas) {
            indices.push_back(indexOf(data));
        }
        EXPECT_EQ(indices, row.indices) << row.cell;
        const StageData* settled = StageDataUtil::getStageDataForStageCell(row.cell, Folder::NEW, row.twelve);
        EXPECT_EQ(settled->getRemoteInformation().stageId, row.firstId) << row.cell;
        if (!datas.empty()) {
            EXPECT_EQ(datas.front()->getRemoteInformation().stageId, row.firstId);
            EXPECT_EQ(indexOf(settled), indices.front());
        } else {
            EXPECT_TRUE(isEmptyData(settled));
        }
    }
}

TEST_F(StageDataUtilTest, AreaCellsStandForTheirFirstStage)
{
    loadStages(Folder::NEW, 13);
    loadHotAreas();
    loadPickupGroups();

    struct Case {
        Folder::Type folder;
        int cell;
        std::string id;
        std::pair<int, int> index;
    };
    // A cell past the end of a list gives the empty record at (0, 0), as NEW cell 3 does. The
    // empty HOT area in cell 2 has no id either but keeps its place, (1, 0).
    const Case cases[] = {
        {Folder::NEW, 1, "s0", {0, 0}},    {Folder::NEW, 2, "s12", {1, 0}}, {Folder::NEW, 3, "", {0, 0}},
        {Folder::HOT, 1, "a0", {0, 0}},    {Folder::HOT, 3, "c0", {2, 0}},  {Folder::HOT, 2, "", {1, 0}},
        {Folder::PICKUP, 2, "q0", {1, 0}}, {Folder::PICKUP, 3, "", {0, 0}}, {Folder::FAVORITE, 1, "", {0, 0}},
    };
    for (const Case& row : cases) {
        const StageData* data = StageDataUtil::getStageDataForAreaCell(row.cell, row.folder);
        EXPECT_EQ(data->getType(), StageData::USER);
        EXPECT_EQ(data->getRemoteInformation().stageId, row.id) << row.folder << " cell " << row.cell;
        EXPECT_EQ(indexOf(data), row.index) << row.folder << " cell " << row.cell;
    }
}

TEST_F(StageDataUtilTest, AreaFoldersNameTheCurrentAreaInTheirStageCells)
{
    loadHotAreas();
    catalogue->setCurrentAreaIdx(Folder::HOT, 3);
    // The stage cell carries the area-cell index itself, the area cell one less.
    EXPECT_EQ(indexOf(StageDataUtil::getStageDataForStageCell(1, Folder::HOT, SIX)), std::make_pair(3, 0));
    EXPECT_EQ(indexOf(StageDataUtil::getStageDataForAreaCell(3, Folder::HOT)), std::make_pair(2, 0));

    const std::vector<StageData*> second = StageDataUtil::getStageDatasForStageCell(1, Folder::HOT, SIX);
    ASSERT_EQ(second.size(), 6u);
    // Inside a HOT area the cards are numbered from area 0, so the second cell of six runs from
    // (0, 6) to (0, 11) whichever area is current. The thirteenth stage is left alone in cell 2.
    EXPECT_EQ(second.front()->getRemoteInformation().stageId, "c6");
    EXPECT_EQ(indexOf(second.front()), std::make_pair(0, 6));
    EXPECT_EQ(indexOf(second.back()), std::make_pair(0, 11));
    EXPECT_EQ(StageDataUtil::getStageDatasForStageCell(2, Folder::HOT, SIX).size(), 1u);

    loadPickupGroups();
    // Stage cells start again at 0 for the current group, so cell 0 now holds the five stages of
    // the second group.
    catalogue->setCurrentAreaIdx(Folder::PICKUP, 2);
    const std::vector<StageData*> pickup = StageDataUtil::getStageDatasForStageCell(0, Folder::PICKUP, TWELVE);
    ASSERT_EQ(pickup.size(), 5u);
    EXPECT_EQ(pickup.back()->getRemoteInformation().stageId, "q4");
    EXPECT_EQ(indexOf(pickup.back()), std::make_pair(0, 4));
}

TEST_F(StageDataUtilTest, EmptyListsGiveTheEmptyStageData)
{
    for (const Folder::Type folder : {Folder::PICKUP, Folder::FAVORITE, Folder::MYSTAGE, Folder::ONE_BUILDER}) {
        // Callers get a record and not null when a folder has nothing to show; only the list of a
        // cell's records comes back empty.
        EXPECT_TRUE(isEmptyData(StageDataUtil::getDefaultStageData(folder))) << folder;
        EXPECT_TRUE(isEmptyData(StageDataUtil::getStageDataForStageCell(0, folder, TWELVE))) << folder;
        EXPECT_TRUE(StageDataUtil::getStageDatasForStageCell(0, folder, TWELVE).empty()) << folder;
        EXPECT_EQ(StageDataUtil::getStageCellNum(folder, SIX), 0) << folder;
    }

    loadStages(Folder::FAVORITE, 2);
    const StageData* first = StageDataUtil::getDefaultStageData(Folder::FAVORITE);
    EXPECT_EQ(first->getRemoteInformation().stageId, "s0");
    EXPECT_EQ(indexOf(first), std::make_pair(0, 0));
}

} // namespace
