/*
 * Times a table view of 1000 cells in two situations: its offset creeping along, and a full
 * reload. Both benchmarks use the same fixture, which owns the data source and an entered scene
 * holding the table. The table asks the source for cells, and the source takes a free one before
 * making a new one, so its count of created cells shows how well reuse works.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace platform::bench {
namespace {

constexpr std::ptrdiff_t kCells = 1000;
// A view of 640 shows 10 whole cells of 64, or parts of 11 when the offset falls between cell
// borders.
constexpr float kCellHeight = 64.0f;
constexpr float kViewHeight = 640.0f;

// Cells reused through the free list, each with a child like a real cell's picture.
class ReusingSource : public TableViewDataSource {
public:
    std::ptrdiff_t numberOfCellsInTableView(TableView*) override { return kCells; }
    Size cellSizeForTable(TableView*) override { return Size(400, kCellHeight); }
    TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t) override
    {
        // The index is ignored because all cells look alike, so a dequeued cell needs no
        // refilling.
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            cell->addChild(Node::create());
            ++created;
        }
        return cell;
    }
    int created = 0;
};

struct TableScene {
    TableScene()
    {
        Director::destroyInstance();
        scene = Scene::create();
        scene->retain();
        table = TableView::create(&source, Size(400, kViewHeight));
        scene->addChild(table);
        scene->onEnter();
    }
    ~TableScene()
    {
        scene->onExit();
        scene->release();
        AutoreleasePool::getInstance().drain();
        Director::destroyInstance();
    }
    // The table is given this member's address. Members are destroyed after the destructor's body,
    // so the source is still there while the scene is released and the pool drained.
    ReusingSource source;
    Scene* scene = nullptr;
    TableView* table = nullptr;
};

// One offset change of a coasting list: cells leave, come back from the free list.
void BM_TableOffsetStep(benchmark::State& state)
{
    TableScene fixture;
    TableView* table = fixture.table;
    const float low = table->minContainerOffset().y;
    float y = low;
    std::size_t peak = 0;
    for (auto _ : state) {
        // A step of 37 is shorter than a cell, so at most one cell border passes each edge of the
        // view per step, and some steps pass none. Going above 0 jumps back to the lowest offset,
        // which changes the whole visible set at once.
        y += 37.0f;
        if (y > 0.0f) {
            y = low;
        }
        table->setContentOffset(Vec2(0, y));
        peak = std::max(peak, table->getCellsInView().size());
        benchmark::DoNotOptimize(table->cellAtIndex(0));
    }
    state.counters["peak_live_cells"] = static_cast<double>(peak);
    state.counters["cells_created"] = fixture.source.created;
}
BENCHMARK(BM_TableOffsetStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// reloadData of the whole table: sizes of 1000 cells, the visible ones placed again.
void BM_TableReload(benchmark::State& state)
{
    TableScene fixture;
    for (auto _ : state) {
        fixture.table->reloadData();
        benchmark::DoNotOptimize(fixture.table->getContentSize());
    }
}
BENCHMARK(BM_TableReload)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace platform::bench
