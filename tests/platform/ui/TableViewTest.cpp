/*
 * Checks a table that keeps cells alive only for the rows in view and reuses those that leave. The
 * source supplies sizes and cells and counts the ones it creates; the delegate logs cell reports
 * into the same list as the listener underneath, so their relative order can be compared. Tests
 * scroll by setting an offset or by touch, then read the live indexes. In a vertical table cell 0
 * lies at the top of the container, so y falls as the index grows. Changed sizes take effect with
 * reloadData.
 */
#include "platform/ui/TableView.h"

#include "platform/scene/Scene.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace platform::uitest {
namespace {

using Log = std::vector<std::string>;

// Cells of the given sizes, reused through dequeueCell.
class SizedSource : public TableViewDataSource {
public:
    explicit SizedSource(std::vector<Size> sizes) : sizes(std::move(sizes)) {}

    // The first call records the container's height before the table has sized it to its cells;
    // the negative start value marks that nothing is recorded yet.
    std::ptrdiff_t numberOfCellsInTableView(TableView* table) override
    {
        if (containerHeightAtFirstCount < 0.0f) {
            containerHeightAtFirstCount = table->getContainer()->getContentSize().height;
        }
        return static_cast<std::ptrdiff_t>(sizes.size());
    }
    Size tableCellSizeForIndex(TableView*, std::ptrdiff_t idx) override { return sizes[static_cast<std::size_t>(idx)]; }
    // A null from dequeueCell means the free list is empty, and only then is a cell created and
    // counted. The size is set each time because a reused cell still has the size of its former
    // index.
    TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t idx) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setContentSize(sizes[static_cast<std::size_t>(idx)]);
        return cell;
    }

    std::vector<Size> sizes;
    int created = 0;
    float containerHeightAtFirstCount = -1.0f;
};

class LoggingDelegate : public TableViewDelegate {
public:
    explicit LoggingDelegate(Log* log) : _log(log) {}

    void tableCellTouched(TableView*, TableViewCell* cell) override { add("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { add("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { add("unhighlight", cell); }
    // The index is read during the report, while the cell still carries it; a cell resting on the
    // free list holds INVALID_INDEX.
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { recycled.push_back(cell->getIdx()); }
    // The flag stays false once a report has found the table without cells. An empty source would
    // clear it too, so it says something only while there are rows.
    void scrollViewDidScroll(ScrollView* view) override
    {
        ++scrolls;
        auto* table = static_cast<TableView*>(view);
        placedBeforeReport = placedBeforeReport && !table->getCellsInView().empty();
    }

    std::vector<std::ptrdiff_t> recycled;
    int scrolls = 0;
    bool placedBeforeReport = true;

private:
    void add(const char* what, TableViewCell* cell)
    {
        _log->push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
    Log* _log;
};

std::vector<std::ptrdiff_t> liveIndexes(const TableView* table)
{
    std::vector<std::ptrdiff_t> indexes;
    for (TableViewCell* cell : table->getCellsInView()) {
        indexes.push_back(cell->getIdx());
    }
    return indexes;
}

// A 400 x 300 table at (100, 100) of ten cells: 100, 150, then 100 high.
class TableViewTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        table = TableView::create(&source, Size(400, 300));
        table->setPosition(100, 100);
        table->setDelegate(&delegate);
        scene->addChild(table);
        listenUnderneath(&log);
    }

    SizedSource source {{Size(400, 100), Size(400, 150), Size(400, 100), Size(400, 100), Size(400, 100), Size(400, 100),
                         Size(400, 100), Size(400, 100), Size(400, 100), Size(400, 100)}};
    Log log;
    LoggingDelegate delegate {&log};
    TableView* table = nullptr;
};

// The start offset is 300 - 1050 = -750, which shows container y 750 to 1050. Cell 0 sits at 1050
// - 100 = 950, cell 1 at 950 - 150 = 800, and cell 2 spans 700 to 800, half in view. Rows that are
// not alive and indexes out of range both give null.
TEST_F(TableViewTest, VerticalTablesFillFromTheTopAndStartThere)
{
    EXPECT_EQ(source.containerHeightAtFirstCount, 640.0f) << "the initial container is the window's size";
    EXPECT_EQ(table->getContentSize(), Size(400, 1050));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -750));
    EXPECT_EQ(liveIndexes(table), (std::vector<std::ptrdiff_t> {0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 950));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 800));
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    EXPECT_EQ(table->cellAtIndex(-1), nullptr);
    EXPECT_EQ(table->cellAtIndex(99), nullptr);

    // The cells are current as soon as the offset changes; those that left are recycled.
    table->setContentOffset(Vec2(0, -400));
    EXPECT_EQ(liveIndexes(table), (std::vector<std::ptrdiff_t> {3, 4, 5}));
    EXPECT_EQ(table->cellAtIndex(5)->getPosition(), Vec2(0, 400));
    EXPECT_EQ(delegate.recycled, (std::vector<std::ptrdiff_t> {2, 1, 0}));
    EXPECT_TRUE(delegate.placedBeforeReport);
    EXPECT_EQ(source.created, 3) << "the recycled cells were reused";
    for (TableViewCell* cell : table->getCellsInView()) {
        EXPECT_EQ(cell->getParent(), table->getContainer());
    }
}

TEST_F(TableViewTest, HorizontalTablesPlaceCellsOfTheirOwnSizes)
{
    SizedSource strip({Size(189, 400), Size(758, 400), Size(758, 400), Size(758, 400), Size(189, 400)});
    TableView* horizontal = TableView::create(&strip, Size(1136, 400));
    horizontal->setDirection(ScrollView::Direction::HORIZONTAL);
    // create has already laid the cells out, so the table has to be reloaded after the direction
    // changes.
    horizontal->reloadData();
    scene->addChild(horizontal);
    EXPECT_EQ(horizontal->getContentSize(), Size(2652, 400));
    EXPECT_EQ(horizontal->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(liveIndexes(horizontal), (std::vector<std::ptrdiff_t> {0, 1, 2}));

    struct Case {
        float offsetX;
        std::vector<std::ptrdiff_t> live;
    };
    // Cells start at x 0, 189, 947, 1705 and 2463. At -1500 the view covers 1500 to 2636 and so
    // cells 2, 3 and 4. At -1705 it runs past the content's end at 2652, which the table accepts.
    const Case cases[] = {
        {-947, {2, 3}}, // cell 1 only touches the left edge
        {-1500, {2, 3, 4}}, {-1705, {3, 4}}, {-189, {1, 2}}, {-100, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        horizontal->setContentOffset(Vec2(c.offsetX, 0));
        EXPECT_EQ(liveIndexes(horizontal), c.live) << c.offsetX;
    }
    std::vector<float> xs;
    for (TableViewCell* cell : horizontal->getCellsInView()) {
        xs.push_back(cell->getPositionX());
    }
    EXPECT_EQ(xs, (std::vector<float> {0, 189, 947}));
}

// At -500 the view covers y 500 to 800, so cells 0 and 1 leave and are rebuilt for 3 and 4. The
// five second action is still running when that happens, and recycling has to stop it or it would
// go on moving the cell in its new row.
TEST_F(TableViewTest, RecycledCellsLoseTheirActionsAndComeBackThroughTheFreeList)
{
    TableViewCell* top = table->cellAtIndex(0);
    top->runAction(MoveBy::create(5.0f, Vec2(10, 0)));
    ASSERT_EQ(top->getNumberOfRunningActions(), 1u);
    int createdBefore = source.created;
    table->setContentOffset(Vec2(0, -500));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(top->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(source.created, createdBefore);
    EXPECT_NE(top->getIdx(), 0) << "rebuilt for another index";

    // Emptied, the table keeps its cells only on the free list.
    Vector<TableViewCell*> cells = table->getCellsInView();
    auto sizes = source.sizes;
    source.sizes.clear();
    table->reloadData();
    for (TableViewCell* cell : cells) {
        EXPECT_EQ(cell->getParent(), nullptr);
        EXPECT_EQ(cell->getIdx(), TableViewCell::INVALID_INDEX);
    }
    source.sizes = sizes;
    table->reloadData();
    EXPECT_EQ(source.created, createdBefore);
}

// The offset counts from the bottom of the content, so keeping it while two rows of 100 are added
// moves the view 200 further from the top. The live cells are recycled, last first, and the offset
// is reported once although it has not changed.
TEST_F(TableViewTest, ReloadKeepsTheOffsetAndReportsIt)
{
    table->setContentOffset(Vec2(0, -400));
    int scrolls = delegate.scrolls;
    delegate.recycled.clear();
    source.sizes.resize(12, Size(400, 100));
    table->reloadData();
    EXPECT_EQ(delegate.recycled, (std::vector<std::ptrdiff_t> {5, 4, 3}));
    EXPECT_EQ(table->getContentSize(), Size(400, 1250));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -400));
    EXPECT_EQ(delegate.scrolls, scrolls + 1);
    // The content grew above: the view now shows from 1250 - 400 - 300 = 550 down from the top.
    EXPECT_EQ(liveIndexes(table), (std::vector<std::ptrdiff_t> {5, 6, 7}));

    source.sizes.clear();
    table->reloadData();
    EXPECT_TRUE(table->getCellsInView().empty());
    EXPECT_EQ(table->getContentSize(), Size(400, 0));
}

// With swallowing off, the listener underneath also sees touches the table claims, and the log
// shows the highlight coming before it. A move of (4, 5) stays below the drag threshold and still
// counts as a tap. Moving 110 sideways does not scroll a vertical table, but the release at x 560
// lies outside its 100 to 500, so no touched report follows.
TEST_F(TableViewTest, ATapMarksItsCellDuringBeganAndReportsItOnRelease)
{
    // The cells' screen spans: 0 from y 400 down to 300, 1 to 150, 2 to 100 (the bottom edge).
    table->setSwallowTouches(false);
    struct Step {
        TouchPhase phase;
        Vec2 point;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"tap",
         {{TouchPhase::BEGAN, {300, 350}}, {TouchPhase::ENDED, {300, 350}}},
         {"highlight 0", "under.began", "unhighlight 0", "touched 0", "under.ended"}},
        {"small move",
         {{TouchPhase::BEGAN, {300, 200}}, {TouchPhase::MOVED, {304, 205}}, {TouchPhase::ENDED, {304, 205}}},
         {"highlight 1", "under.began", "unhighlight 1", "touched 1", "under.ended"}},
        {"scroll",
         {{TouchPhase::BEGAN, {300, 200}}, {TouchPhase::MOVED, {300, 230}}, {TouchPhase::ENDED, {300, 230}}},
         {"highlight 1", "under.began", "unhighlight 1", "under.ended"}},
        {"cancel",
         {{TouchPhase::BEGAN, {300, 120}}, {TouchPhase::CANCELLED, {300, 120}}},
         {"highlight 2", "under.began", "unhighlight 2"}},
        {"sideways off the table",
         {{TouchPhase::BEGAN, {450, 350}}, {TouchPhase::MOVED, {560, 352}}, {TouchPhase::ENDED, {560, 352}}},
         {"highlight 0", "under.began", "unhighlight 0", "under.ended"}},
    };
    for (const Case& c : cases) {
        log.clear();
        for (const Step& step : c.steps) {
            touch(step.phase, 0, step.point);
        }
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(table->getTouchedCell(), nullptr) << c.name;
        // The next case's points assume cells 0 to 2 in view and at rest, so any coasting or
        // scrolling is undone first.
        table->stopDeceleration();
        table->setContentOffset(Vec2(0, -750));
    }

    // A second finger drops the mark.
    log.clear();
    touch(TouchPhase::BEGAN, 0, Vec2(300, 350));
    touch(TouchPhase::BEGAN, 1, Vec2(300, 200));
    touch(TouchPhase::ENDED, 1, Vec2(300, 200));
    touch(TouchPhase::ENDED, 0, Vec2(300, 350));
    EXPECT_EQ(log, (Log {"highlight 0", "under.began", "unhighlight 0", "under.began", "under.ended", "under.ended"}));
}

// Closes the list the way a picker does: the touched cell's report removes the table.
class ClosingDelegate : public TableViewDelegate {
public:
    // Both calls happen while the table is still handling the release: the reload recycles the
    // very cell being reported, and the removal gives up the scene's reference to the table.
    void tableCellTouched(TableView* table, TableViewCell*) override
    {
        table->reloadData();
        table->removeFromParent();
    }
};

TEST_F(TableViewTest, TheTouchedReportMayReloadAndRemoveTheTable)
{
    ClosingDelegate closing;
    table->setDelegate(&closing);
    runFrames(1); // the scene holds the only reference
    tap(Vec2(300, 350));
    runFrames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Handles releases itself: reads and clears the mark, then runs only the scroll part.
class SnappingTable : public TableView {
public:
    static SnappingTable* create(TableViewDataSource* source, const Size& size)
    {
        auto* table = new SnappingTable();
        table->setDataSource(source);
        bool ok = table->initWithViewSize(size);
        if (ok) {
            table->updateContentSize();
        }
        return autoreleaseIfInitialized(table, ok);
    }
    // The index is read first because clearTouchedCell drops the mark. Calling the ScrollView
    // version skips the table's own release handling, so neither unhighlight nor touched is
    // reported, while drags still end and coast.
    void onTouchEnded(Touch* touch, Event* event) override
    {
        markedAtRelease = getTouchedCell() != nullptr ? getTouchedCell()->getIdx() : -1;
        clearTouchedCell();
        ScrollView::onTouchEnded(touch, event);
    }
    // -2 means no release has arrived yet, -1 a release with no cell marked.
    std::ptrdiff_t markedAtRelease = -2;
};

TEST_F(TableViewTest, SubclassesCanTakeOverTheRelease)
{
    table->removeFromParent();
    SnappingTable* snapping = SnappingTable::create(&source, Size(400, 300));
    snapping->setPosition(100, 100);
    snapping->setDelegate(&delegate);
    scene->addChild(snapping);

    tap(Vec2(300, 350));
    EXPECT_EQ(snapping->markedAtRelease, 0);
    EXPECT_EQ(log, (Log {"highlight 0"}));
    drag(Vec2(300, 150), Vec2(300, 250), 4);
    EXPECT_TRUE(snapping->isDecelerating());
    EXPECT_FALSE(snapping->isDragging());
}

TEST_F(TableViewTest, AThousandCellsScrollWithOnlyTheVisibleOnesAlive)
{
    constexpr int kCells = 1000;
    constexpr float kCellHeight = 64.0f;
    SizedSource many(std::vector<Size>(kCells, Size(400, kCellHeight)));
    TableView* list = TableView::create(&many, Size(400, 300));
    list->setPosition(100, 100);
    scene->addChild(list);
    // 300 / 64 is about 4.7, so five cells cover the view when one is aligned with its top; a
    // sixth can show when both edges cut through a cell.
    const auto mostAlive = static_cast<std::size_t>(std::ceil(300.0f / kCellHeight)) + 1;

    std::size_t peak = 0;
    std::ptrdiff_t deepest = 0;
    // Each swipe applies nine of its ten moves of 26, 234 in all, and then coasts. The limit of
    // 200 swipes keeps a table that stops moving from looping forever.
    for (int swipe = 0; swipe < 200 && deepest < kCells - 1; ++swipe) {
        drag(Vec2(300, 120), Vec2(300, 380), 10);
        for (int frame = 0; frame < 60; ++frame) {
            runFrames(1);
            peak = std::max(peak, list->getCellsInView().size());
            ASSERT_FALSE(list->getCellsInView().empty());
            deepest = std::max(deepest, list->getCellsInView().back()->getIdx());
        }
    }
    EXPECT_EQ(deepest, kCells - 1);
    EXPECT_LE(peak, mostAlive);
    EXPECT_LE(many.created, static_cast<int>(mostAlive));
    EXPECT_EQ(list->getContainer()->getChildrenCount(), list->getCellsInView().size());
}

} // namespace
} // namespace platform::uitest
