/*
 * Checks that a scroll bar's thumb has the right length and place for a scroll view and a table,
 * whether the offset is set directly, dragged, coasting or animated. Offsets run from view height
 * minus content height at the top, -600 for 1000 over 400, up to 0 at the bottom. With r = content
 * / view height, at least 1, the thumb is 400 / r long and stands (content - 400 + offset) / r
 * below the top. Helpers measure the thumb, ThumbExpectation works out its place independently,
 * and CountingSource feeds the table with cells.
 */
#include "tests/ui/HeadlessSceneFixture.h"

#include "platform/render/LayerColor.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "ui/table/PKScrollView.h"
#include "ui/table/PKTableView.h"
#include "ui/table/ScrollBar.h"

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// How far the thumb's top edge is below the track's top.
float thumbDistanceFromTop(const ScrollBar* bar)
{
    const NineSliceSprite* thumb = bar->getThumb();
    // The anchor is taken into account, so the result doesn't depend on where the thumb is
    // anchored: at anchor 0.5, position 200 and length 160, the top edge is 280 and the distance
    // in a 400 track is 120.
    const float top = thumb->getPosition().y + (1 - thumb->getAnchorPoint().y) * thumb->getContentSize().height;
    return bar->getContentSize().height - top;
}

float thumbLength(const ScrollBar* bar)
{
    return bar->getThumb()->getContentSize().height;
}

// Where the thumb belongs for the view's offset, tracking the last place while the
// offset is past the bottom end.
class ThumbExpectation {
public:
    explicit ThumbExpectation(ScrollView* view) : _view(view) {}

    float distanceFor(float offsetY)
    {
        const float content = _view->getContentSize().height;
        const float height = _view->getViewSize().height;
        // Past the bottom the thumb keeps its last place, so the answer depends on earlier calls
        // and the offsets must be passed in the order the view takes them. At 0, content that fits
        // the view also keeps it, while longer content gets the true bottom place.
        if (offsetY > 0 || (offsetY == 0 && content <= height)) {
            return _last;
        }
        // Short content counts as ratio 1, and the outer max holds the thumb at the top: for 1000
        // over 400, offset -300 gives 300 / 2.5 = 120 and -700 gives 0 instead of -40.
        const float ratio = std::max(content / height, 1.0f);
        _last = std::max((content - height + offsetY) / ratio, 0.0f);
        return _last;
    }

private:
    ScrollView* _view;
    float _last = 0;
};

class CountingSource : public TableViewDataSource {
public:
    std::ptrdiff_t numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return Size(300, 100); }
    TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t) override
    {
        if (TableViewCell* cell = table->dequeueCell()) {
            ++reused;
            return cell;
        }
        ++created;
        return TableViewCell::create();
    }

    std::ptrdiff_t count = 20;
    int created = 0;
    int reused = 0;
};

// Hears the reports the table passes on to its own delegate.
class ScrollCounter : public TableViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++reports; }
    int reports = 0;
};

} // namespace

class ScrollBarTest : public HeadlessSceneFixture {
protected:
    // A 300 x 400 view at (100, 100) over 1000 units of content, in the scene.
    PKScrollView* addScrollView(float contentHeight = 1000)
    {
        auto* view = PKScrollView::create(Size(300, 400));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(300, contentHeight));
        // The top offset is computed from the content size, so this must follow setContentSize().
        view->setContentOffset(view->minContainerOffset());
        view->setPosition(Vec2(100, 100));
        scene->addChild(view);
        return view;
    }
};

TEST_F(ScrollBarTest, ThumbLengthAndPlaceFollowTheOffset)
{
    PKScrollView* view = addScrollView();
    ScrollBar* bar = view->getScrollBar();
    EXPECT_EQ(bar->getContentSize(), Size(12, 400));
    EXPECT_EQ(bar->getTrack()->getContentSize(), Size(12, 400));
    EXPECT_EQ(bar->getTrack()->getCapInsets(), Rect(5.5f, 19.5f, 1, 1));
    EXPECT_FLOAT_EQ(thumbLength(bar), 160.0f);

    struct Case {
        float offsetY;
        float distance;
    };
    // Top, halfway, bottom; then past the bottom end (stays) and past the top (clamps).
    const Case cases[] = {{-600, 0}, {-300, 120}, {0, 240}, {50, 240}, {-200, 160}, {-700, 0}};
    for (const Case& c : cases) {
        view->setContentOffset(Vec2(0, c.offsetY));
        EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), c.distance) << "offset " << c.offsetY;
        EXPECT_FLOAT_EQ(bar->getThumb()->getPosition().x, 6.0f);
    }

    // Drawn over white at offset -300: the thumb from 120 to 280 below the bar's top (500).
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), WIDTH, HEIGHT), -1);
    view->setContentOffset(Vec2(0, -300));
    Image* frame = render("bar");
    // The bar covers x 388 to 400 and the thumb y 220 to 380, so 384 and 216 lie 4 outside its
    // ends and must show bare track, while 300 is in its middle. An x of 380 is left of the bar.
    const int trackOnly = pixel(frame, 394, 450).r;
    EXPECT_LT(trackOnly, 245);
    EXPECT_LT(pixel(frame, 394, 300).r, trackOnly - 40);
    EXPECT_EQ(pixel(frame, 394, 384).r, trackOnly);
    EXPECT_EQ(pixel(frame, 394, 216).r, trackOnly);
    EXPECT_EQ(pixel(frame, 380, 300).r, 255);
}

TEST_F(ScrollBarTest, ShortContentFillsTheTrackAndKeepsTheThumbAtTheTop)
{
    PKScrollView* view = addScrollView(300);
    ScrollBar* bar = view->getScrollBar();
    EXPECT_FLOAT_EQ(thumbLength(bar), 400.0f);
    for (float offsetY : {0.0f, 100.0f, -40.0f}) {
        view->setContentOffset(Vec2(0, offsetY));
        EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 0.0f) << offsetY;
    }
}

TEST_F(ScrollBarTest, ContentSizeChangesGiveTheThumbItsNewLength)
{
    PKScrollView* view = addScrollView();
    ScrollBar* bar = view->getScrollBar();
    view->setContentOffset(Vec2(0, -300));
    view->setContentSize(Size(300, 2000));
    EXPECT_FLOAT_EQ(thumbLength(bar), 80.0f);
    // Same offset, longer content: the thumb stands where the offset now puts it.
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), (2000 - 400 - 300) / 5.0f);
    // The bar's x is 100 + 300 - 12, the view's right edge less the bar's width, which a content
    // change leaves alone.
    EXPECT_EQ(bar->getPosition(), Vec2(388, 100));
}

TEST_F(ScrollBarTest, BarJoinsTheParentOnceBesideTheViewsRightEdge)
{
    auto* loose = PKScrollView::create(Size(300, 400));
    // Holds the view while it has no parent, here and between the removals below; the release() at
    // the end pairs with it.
    loose->retain();
    EXPECT_EQ(loose->getScrollBar()->getParent(), nullptr);
    // Created at the top of its window-sized default container: r = 640 / 400.
    EXPECT_EQ(loose->getContentOffset(), loose->minContainerOffset());
    EXPECT_FLOAT_EQ(thumbLength(loose->getScrollBar()), 250.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(loose->getScrollBar()), 0.0f);

    auto* holder = Node::create();
    holder->setPosition(Vec2(10, 20));
    scene->addChild(holder);
    holder->addChild(loose);
    loose->setPosition(Vec2(100, 100));
    ScrollBar* bar = loose->getScrollBar();
    ASSERT_EQ(bar->getParent(), holder);
    // The bar is a sibling of the view, so its place is in the holder's coordinates and the
    // holder's own (10, 20) is not added.
    EXPECT_EQ(loose->calcVerticalBarPos(), Vec2(388, 100));
    EXPECT_TRUE(bar->isVisible());

    // Entering again keeps one bar; moving to another parent takes the bar along.
    loose->removeFromParentAndCleanup(false);
    holder->addChild(loose);
    EXPECT_EQ(std::count(holder->getChildren().begin(), holder->getChildren().end(), bar), 1);
    loose->removeFromParentAndCleanup(false);
    scene->addChild(loose);
    EXPECT_EQ(bar->getParent(), scene);
    EXPECT_EQ(std::count(holder->getChildren().begin(), holder->getChildren().end(), bar), 0);

    loose->setShowsVerticalScrollIndicator(false);
    EXPECT_FALSE(bar->isVisible());
    loose->release();
}

TEST_F(ScrollBarTest, DragDecelerationAndBounceMoveTheThumbEveryFrame)
{
    PKScrollView* view = addScrollView();
    ScrollBar* bar = view->getScrollBar();
    ThumbExpectation expected(view);
    // Must run after each move, since the expectation remembers the last place it computed and a
    // skipped step could leave it behind.
    auto check = [&](const char* phase) {
        EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), expected.distanceFor(view->getContentOffset().y))
            << phase << " at offset " << view->getContentOffset().y;
    };

    // A fast drag upwards scrolls towards the bottom end and coasts past it.
    touch(TouchPhase::BEGAN, Vec2(250, 150));
    for (int step = 1; step <= 12; ++step) {
        touch(TouchPhase::MOVED, Vec2(250, 150 + 45.0f * static_cast<float>(step)));
        runFrames(1);
        check("drag");
    }
    touch(TouchPhase::ENDED, Vec2(250, 690));
    ASSERT_TRUE(view->isDecelerating());
    bool pastBottom = false;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1);
        pastBottom = pastBottom || view->getContentOffset().y > 0;
        check("coast");
    }
    EXPECT_TRUE(pastBottom);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 240.0f);

    // Pulled down past the top and let go: the thumb waits at the top.
    touch(TouchPhase::BEGAN, Vec2(250, 450));
    for (int step = 1; step <= 10; ++step) {
        touch(TouchPhase::MOVED, Vec2(250, 450 - 80.0f * static_cast<float>(step)));
        check("pull");
    }
    // The finger travels 800, more than the 600 from bottom to top, so the pull passes the top
    // end.
    EXPECT_LT(view->getContentOffset().y, -600.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 0.0f);
    touch(TouchPhase::ENDED, Vec2(250, 50));
    runFor(1.0f);
    check("settled");
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -600.0f);
}

class TableScrollBarTest : public ScrollBarTest {
protected:
    PKTableView* addTable()
    {
        auto* table = PKTableView::create(&source, Size(300, 400));
        table->setPosition(Vec2(100, 100));
        scene->addChild(table);
        return table;
    }

    CountingSource source;
};

TEST_F(TableScrollBarTest, ReloadsSizeTheThumbAndPutItBackAtTheTop)
{
    PKTableView* table = addTable();
    ScrollBar* bar = table->getScrollBar();
    EXPECT_EQ(table->getContentSize(), Size(300, 2000));
    // 20 cells of 100 give 2000, so r is 5 and the thumb 400 / 5 = 80.
    EXPECT_FLOAT_EQ(thumbLength(bar), 80.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 0.0f);
    EXPECT_EQ(bar->getParent(), scene);

    table->setContentOffset(Vec2(0, -800));
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 160.0f);
    source.count = 8;
    table->reloadData();
    // 8 cells give 800 and r = 2; the reload also drops the old offset and goes back to the top.
    EXPECT_FLOAT_EQ(thumbLength(bar), 200.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 0.0f);
    source.count = 40;
    // Without a reload, the new 4000 still resizes the thumb to 400 / 10 and returns it to the
    // top.
    table->updateContentSize();
    EXPECT_FLOAT_EQ(thumbLength(bar), 40.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 0.0f);
}

TEST_F(TableScrollBarTest, AnimatedOffsetsJumpTheThumbThenReportsCarryIt)
{
    PKTableView* table = addTable();
    ScrollBar* bar = table->getScrollBar();
    ScrollCounter counter;
    table->setDelegate(&counter);
    std::vector<float> distances;
    table->setContentOffset(Vec2(0, -400), true);
    // The thumb takes the target's place at once, (1600 - 400) / 5 = 240, before a frame has run;
    // the reports of the running frames then set it back and move it step by step.
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), 240.0f);
    for (int frame = 0; frame < 12; ++frame) {
        runFrames(1);
        distances.push_back(thumbDistanceFromTop(bar));
        EXPECT_NEAR(distances.back(), (1600 + table->getContentOffset().y) / 5.0f, 1e-3f) << frame;
    }
    // The reports start from the old offset, climb, and end at the target.
    EXPECT_LT(distances.front(), 240.0f);
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));
    EXPECT_FLOAT_EQ(distances.back(), 240.0f);
    // The table's own delegate still hears every step.
    EXPECT_GE(counter.reports, 9);
    // The counter is a local, so the table must let go of it before it is destroyed.
    table->setDelegate(nullptr);
}

TEST_F(TableScrollBarTest, DraggingRecyclesCellsWhileTheThumbFollows)
{
    PKTableView* table = addTable();
    ScrollBar* bar = table->getScrollBar();
    const int firstCells = source.created;
    EXPECT_EQ(firstCells, 4);
    touch(TouchPhase::BEGAN, Vec2(250, 150));
    for (int step = 1; step <= 20; ++step) {
        touch(TouchPhase::MOVED, Vec2(250, 150 + 20.0f * static_cast<float>(step)));
        EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), (1600 + table->getContentOffset().y) / 5.0f);
    }
    touch(TouchPhase::ENDED, Vec2(250, 550));
    runFor(2.0f);
    // The drag covers 400 from the top at -1600; more than 300 of it must show in the offset.
    EXPECT_GT(table->getContentOffset().y, -1600.0f + 300.0f);
    EXPECT_FLOAT_EQ(thumbDistanceFromTop(bar), (1600 + table->getContentOffset().y) / 5.0f);
    // Scrolling swaps cells through the free list: at most one extra cell is ever made.
    EXPECT_GT(source.reused, 0);
    EXPECT_LE(source.created, firstCells + 1);
    // Between cell edges the view shows parts of two cells besides three whole ones, hence 5.
    EXPECT_LE(table->getCellsInView().size(), 5u);
}
