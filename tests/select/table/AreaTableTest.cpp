/*
 * Tests the horizontal strip of area cells: its layout, taps, flicks, captions and its show and
 * hide slides. makeTable builds a loaded table in the scene and hooks up a listener whose
 * callbacks append to focused and opened. A test then drives the table with tap or drag, lets time
 * run and compares the two lists, emptying them with clearEvents between steps. A cell's index is
 * one more than its area, because cell 0 is an empty end piece.
 */
#include "select/table/AreaTable.h"

#include "app/common/LocalizeManager.h"
#include "game/scene/StageData.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "select/table/AreaTableCell.h"
#include "tests/select/TableFixture.h"
#include "ui/Card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Size;
using platform::Vec2;

// The table is 1136 wide, so a centred cell leaves (1136 - 758) / 2 = 189 on each side, which is
// the width of an end cell.
constexpr float CELL_WIDTH = 758.0f;
constexpr float TABLE_Y = 70.0f;
// Points on the centred cell and on the neighbours' visible edges.
const Vec2 CENTRE(568.0f, 300.0f);
// With a cell centred, its right neighbour starts at 189 + 758 = 947 and is visible up to 1136;
// its left neighbour shows from 0 to 189.
const Vec2 RIGHT_NEIGHBOUR(1040.0f, 300.0f);
const Vec2 LEFT_NEIGHBOUR(90.0f, 300.0f);

// Looks at direct children only and needs the exact text, spaces included; null when no label
// matches.
const platform::Label* findLabel(const platform::Node* cell, const std::string& text)
{
    for (const platform::Node* child : cell->getChildren()) {
        const auto* label = dynamic_cast<const platform::Label*>(child);
        if (label != nullptr && label->getString() == text) {
            return label;
        }
    }
    return nullptr;
}

class AreaTableTest : public select_test::TableFixture {
protected:
    // The listener goes in after reloadData, so events raised by that call are not recorded.
    AreaTable* makeTable(Folder::Type folder)
    {
        AreaTable* table = AreaTable::create(Size(1136.0f, 500.0f));
        table->setPosition(0.0f, TABLE_Y);
        scene->addChild(table);
        table->reloadData(folder);
        auto* listener = AreaTable::EventListener::create();
        listener->areaTableDidScroll = [this](StageData* data) {
            // Stored as area and stage, while opened holds cell indices: cell 3 gives {2, 0} here
            // and 3 there.
            focused.push_back({data->getIndex().area, data->getIndex().stage});
        };
        listener->onAreaSelected = [this](AreaTableCell* cell) { opened.push_back(static_cast<int>(cell->getIdx())); };
        table->setEventListener(listener);
        return table;
    }

    void clearEvents()
    {
        focused.clear();
        opened.clear();
    }

    std::vector<std::pair<int, int>> focused;
    std::vector<int> opened;
};

TEST_F(AreaTableTest, TheStoryStripHasAnEmptyCellAtEachEnd)
{
    for (int stage = 0; stage < 7; ++stage) {
        manager->setLevelCleared(stage::Information(0, stage));
    }
    AreaTable* table = makeTable(Folder::BASIC);
    // 43 areas and the two end cells.
    EXPECT_EQ(table->numberOfCellsInTableView(table), 45);
    EXPECT_EQ(table->tableCellSizeForIndex(table, 0).width, 189.0f);
    EXPECT_EQ(table->tableCellSizeForIndex(table, 44).width, 189.0f);
    EXPECT_EQ(table->tableCellSizeForIndex(table, 1).width, CELL_WIDTH);
    EXPECT_TRUE(table->isDammyCellIndex(0));
    EXPECT_TRUE(table->isDammyCellIndex(44));
    EXPECT_FALSE(table->isDammyCellIndex(43));

    table->focus(1);
    // Cell 1 is centred at offset 0, since the end cell fills the 189 before it; cell n is centred
    // at -(n - 1) * 758.
    EXPECT_EQ(table->getContentOffset().x, 0.0f);
    const AreaTableCell* cell = table->getFocusedCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getStageData()->getType(), StageData::STORY);
    EXPECT_EQ(cell->getStageData()->getIndex(), stage::Index(0, 0));
    ASSERT_EQ(cell->getCards().size(), 3u);
    EXPECT_EQ(cell->getTopCard(), cell->getCards().back());
    EXPECT_EQ(cell->getCards().at(0)->getRotation(), 2.0f);
    EXPECT_EQ(cell->getCards().at(1)->getRotation(), -4.0f);

    const platform::Label* progress = findLabel(cell, " 7 / 12");
    ASSERT_NE(progress, nullptr);
    // The check mark is the last child and stands 5 left of the label's left edge, which is the
    // label's middle less half its width.
    const platform::Node* check = cell->getChildren().back();
    ASSERT_NE(dynamic_cast<const platform::Sprite*>(check), nullptr);
    EXPECT_FLOAT_EQ(check->getPositionX(), progress->getPositionX() - progress->getContentSize().width / 2 - 5.0f);
    EXPECT_LT(progress->getPositionY(), cell->getTopCard()->getPositionY());

    // The end cells hold nothing; a tap on one does nothing.
    const auto* end = dynamic_cast<const AreaTableCell*>(table->cellAtIndex(0));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getChildrenCount(), 0u);
    EXPECT_EQ(end->getTopCard(), nullptr);
    tap(LEFT_NEIGHBOUR);
    runFor(0.4f);
    EXPECT_TRUE(focused.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(AreaTableTest, ATapCentresACellAndASecondTapOpensIt)
{
    AreaTable* table = makeTable(Folder::BASIC);
    // focus jumps without an event, as the list still empty 0.28 s after the next tap shows.
    table->focus(2);

    tap(RIGHT_NEIGHBOUR);
    EXPECT_TRUE(table->isAnimating());
    // The slide ends between 0.28 and 0.32 s after the tap, and the event comes with its end, not
    // its start.
    runFor(0.28f);
    EXPECT_TRUE(focused.empty());
    runFor(0.04f);
    EXPECT_EQ(focused, (std::vector<std::pair<int, int>> {{2, 0}}));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(table->getFocusIdx(), 3);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -2 * CELL_WIDTH);

    clearEvents();
    tap(CENTRE);
    // Opening the centred cell waits about 0.1 s: nothing at 0.08, done by 0.12. The tap also
    // reports the cell as focused again.
    runFor(0.08f);
    EXPECT_TRUE(opened.empty());
    runFor(0.04f);
    EXPECT_EQ(opened, std::vector<int> {3});
    EXPECT_EQ(focused, (std::vector<std::pair<int, int>> {{2, 0}}));

    clearEvents();
    tap(LEFT_NEIGHBOUR);
    runFor(0.35f);
    EXPECT_EQ(focused, (std::vector<std::pair<int, int>> {{1, 0}}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(AreaTableTest, OnlyACellCloseToTheCentreOpens)
{
    AreaTable* table = makeTable(Folder::BASIC);
    struct Case {
        float fromCentre;
        bool opens;
    };
    // Distances are in cell widths: 0.29 is 219.82 and 0.31 is 234.98 off centre. CENTRE still
    // lies on cell 2 in each row, since leaving it takes half a width. The limit for opening lies
    // between 0.29 and 0.31; a row beyond it still slides to the centre and reports the focus.
    for (const Case& row : {Case {0.29f, true}, Case {0.31f, false}, Case {-0.29f, true}}) {
        clearEvents();
        table->focus(2);
        table->setContentOffset(Vec2(-CELL_WIDTH - row.fromCentre * CELL_WIDTH, 0.0f));
        tap(CENTRE);
        runFor(0.35f);
        EXPECT_EQ(opened.size(), row.opens ? 1u : 0u) << row.fromCentre;
        EXPECT_EQ(focused.size(), 1u) << row.fromCentre;
        EXPECT_FLOAT_EQ(table->getContentOffset().x, -CELL_WIDTH);
    }

    // Without scrolling a tap opens the centred cell at once and never moves the strip.
    clearEvents();
    table->focus(2);
    table->setScrollEnabled(false);
    tap(CENTRE);
    // No time runs between tap and check, so the cell opens at once here.
    EXPECT_EQ(opened, std::vector<int> {2});
    tap(RIGHT_NEIGHBOUR);
    runFor(0.35f);
    EXPECT_EQ(opened, std::vector<int> {2});
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -CELL_WIDTH);
    EXPECT_TRUE(focused.empty());

    // A hidden table takes no taps.
    clearEvents();
    table->hide();
    tap(CENTRE);
    runFor(0.35f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AreaTableTest, AFlickCoastsToRestAndReportsEveryCellItCrosses)
{
    AreaTable* table = makeTable(Folder::BASIC);
    table->focus(1);
    const int soundsBefore = slideSounds();
    // A last step of 110 coasts about 2180 further: past the middles of cells 2, 3 and 4.
    drag(CENTRE, Vec2(-110.0f, 0.0f), 1);
    runFor(2.0f);
    EXPECT_EQ(focused, (std::vector<std::pair<int, int>> {{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(slideSounds() - soundsBefore, 3);
    EXPECT_EQ(table->getFocusIdx(), 4);
    EXPECT_FALSE(table->isDecelerating());
    // The strip rests where it runs out, about 110 + 2180 = 2290 along, and is not pulled to cell
    // 4 at 3 * 758 = 2274.
    EXPECT_GT(std::fabs(table->getContentOffset().x + 3 * CELL_WIDTH), 1.0f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AreaTableTest, UserFoldersCaptionTheirAreas)
{
    // Published stages fill every hot area; the pickup group and one level area name some.
    serveStages(Folder::NEW, select_test::records(3, "p"));
    store.addPickupGroup("PICKUP_GROUP", {"p0", "p1", "p2"});
    select_test::serveLevelArea(store, 5, select_test::records(1, "e"));
    // Stages are served before load, and each folder is loaded before a table shows it.
    load(Folder::HOT);
    load(Folder::PICKUP);
    load(Folder::LEVEL);
    LocalizeManager* texts = LocalizeManager::getInstance();

    struct Case {
        Folder::Type folder;
        int cell;
        std::string key;
    };
    const Case cases[] = {
        {Folder::HOT, 1, "STAGE_SELECT_AREA_HOT_TODAY"},
        {Folder::HOT, 2, "STAGE_SELECT_AREA_HOT_THREE_DAYS"},
        {Folder::HOT, 4, "STAGE_SELECT_AREA_HOT_MONTH"},
        {Folder::LEVEL, 5, "STAGE_SELECT_AREA_LEVEL_EASY"},
        {Folder::PICKUP, 1, "PICKUP_GROUP"},
    };
    for (const Case& row : cases) {
        AreaTable* table = makeTable(row.folder);
        table->focus(row.cell);
        const AreaTableCell* cell = table->getFocusedCell();
        ASSERT_NE(cell, nullptr);
        // Three cards even for the level area, for which one record was served.
        ASSERT_EQ(cell->getCards().size(), 3u);
        int labels = 0;
        // One label means the caption is alone, with no progress count as in the story strip.
        for (const platform::Node* child : cell->getChildren()) {
            labels += dynamic_cast<const platform::Label*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(labels, row.key.empty() ? 0 : 1) << row.cell;
        if (!row.key.empty()) {
            EXPECT_NE(findLabel(cell, texts->localize(row.key)), nullptr) << row.key;
        }
        // Removed so that the next table does not lie over this one.
        table->removeFromParent();
    }
    const std::map<int, std::string>& level = AreaTableCell::LEVEL_AREA_NAMES;
    EXPECT_EQ(level.at(0), "STAGE_SELECT_AREA_LEVEL_MANIAC");
    EXPECT_EQ(level.at(4), "STAGE_SELECT_AREA_LEVEL_EASY");
    EXPECT_EQ(level.size(), 5u);
}

TEST_F(AreaTableTest, ShowingAndHidingMoveTheNeighboursAndRefuseTouches)
{
    AreaTable* table = makeTable(Folder::BASIC);
    table->focus(2);
    AreaTableCell* left = dynamic_cast<AreaTableCell*>(table->cellAtIndex(1));
    AreaTableCell* centre = table->getFocusedCell();
    AreaTableCell* right = dynamic_cast<AreaTableCell*>(table->cellAtIndex(3));
    ASSERT_TRUE(left != nullptr && centre != nullptr && right != nullptr);
    const float leftX = left->getPositionX();
    const float rightX = right->getPositionX();

    table->showWithAnimation();
    // One frame in, the neighbours are still more than 150 of their 200 out, and the centre cell
    // is hidden while the slide runs.
    runFrames(1);
    EXPECT_FALSE(centre->isVisible());
    EXPECT_LT(left->getPositionX(), leftX - 150.0f);
    EXPECT_GT(right->getPositionX(), rightX + 150.0f);
    tap(CENTRE);
    runFor(0.5f);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(table->isAnimating());
    EXPECT_TRUE(centre->isVisible());
    EXPECT_FLOAT_EQ(left->getPositionX(), leftX);
    EXPECT_FLOAT_EQ(right->getPositionX(), rightX);

    table->hideWithAnimation();
    EXPECT_TRUE(table->isAnimating());
    runFrames(1);
    // The table itself is hidden at the end of the slide, not at its start.
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(centre->isVisible());
    runFor(0.5f);
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(table->isAnimating());
    // Hiding leaves the neighbours 200 out instead of putting them back.
    EXPECT_FLOAT_EQ(left->getPositionX(), leftX - 200.0f);
    EXPECT_FLOAT_EQ(right->getPositionX(), rightX + 200.0f);
}

} // namespace
