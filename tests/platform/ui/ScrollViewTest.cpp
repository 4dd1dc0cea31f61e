/*
 * Drives a scroll view with synthetic touches, direct offset calls and stepped frames, then checks
 * the resulting offsets and state flags. The fixture supplies a vertical view over a taller
 * column; runFrames advances coasting and animations, and the delegate records the offset at each
 * report. A second log catches touches the view did not claim. Offsets place the container's lower
 * left corner relative to the view's, so inside the range they are zero or negative. The move that
 * crosses the drag threshold only starts the drag, so expected offsets leave it out.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/ui/ScrollViewDelegate.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace platform::uitest {
namespace {

// Reads the offset back from the view during the report, so a test sees what a listener would see
// at that moment. Repeated values stay in the list as separate reports.
class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }

    std::vector<Vec2> offsets;
    int zooms = 0;
};

// A 400 x 300 view at (100, 100) over a 400 x 1000 column: offsets run from
// (0, -700) to (0, 0).
class ScrollViewTest : public UiFixture {
protected:
    // The base SetUp comes first because it provides the scene and director used here. Tests that
    // count reports without clearing the list rely on it being empty once this is done.
    void SetUp() override
    {
        UiFixture::SetUp();
        scrollView = ScrollView::create(Size(400, 300));
        scrollView->setPosition(100, 100);
        scrollView->setContentSize(Size(400, 1000));
        scrollView->setDirection(ScrollView::Direction::VERTICAL);
        scrollView->setDelegate(&delegate);
        scene->addChild(scrollView);
        listenUnderneath(&under);
    }

    float offsetY() const { return scrollView->getContentOffset().y; }

    ScrollView* scrollView = nullptr;
    CountingDelegate delegate;
    std::vector<std::string> under;
};

// A view that is given no content size gets a container as large as the 1136 x 640 window. Its
// content size is the container's, while its bounding box is the visible part. The lowest offset
// is view minus content: 200 - 1136 = -936 and 100 - 640 = -540.
TEST_F(ScrollViewTest, GeometryFollowsTheViewAndTheContainer)
{
    ScrollView* plain = ScrollView::create(Size(200, 100));
    EXPECT_EQ(plain->getContainer()->getContentSize(), Size(1136, 640));
    EXPECT_EQ(plain->getContentSize(), Size(1136, 640));
    EXPECT_EQ(plain->getViewSize(), Size(200, 100));
    EXPECT_EQ(plain->getBoundingBox().size, Size(200, 100));
    EXPECT_EQ(plain->minContainerOffset(), Vec2(-936, -540));
    EXPECT_EQ(plain->maxContainerOffset(), Vec2::ZERO);

    EXPECT_EQ(scrollView->getContainer()->getContentSize(), Size(400, 1000));
    EXPECT_EQ(scrollView->minContainerOffset(), Vec2(0, -700));
    Node* parent = Node::create();
    parent->setPosition(-20, -20);
    // The extra reference keeps the view alive between leaving the scene and joining the new
    // parent, when no node holds it.
    scrollView->retain();
    scrollView->removeFromParent();
    parent->addChild(scrollView);
    scrollView->release();
    EXPECT_EQ(scrollView->getViewRect(), Rect(80, 80, 400, 300));
}

// Each request must produce exactly one report, carrying the offset finally used. Without bounce,
// (-30, -900) becomes (0, -700): the content is as wide as the view, so x has no room at all, and
// y stops at 300 - 1000.
TEST_F(ScrollViewTest, ProgrammaticOffsetsClampOnlyWhenNotBounceable)
{
    struct Case {
        bool bounceable;
        Vec2 requested;
        Vec2 expected;
    };
    const Case cases[] = {
        {true, Vec2(0, 120), Vec2(0, 120)},    {true, Vec2(-30, -900), Vec2(-30, -900)},
        {false, Vec2(0, 120), Vec2(0, 0)},     {false, Vec2(-30, -900), Vec2(0, -700)},
        {false, Vec2(0, -350), Vec2(0, -350)},
    };
    for (const Case& c : cases) {
        scrollView->setBounceable(c.bounceable);
        delegate.offsets.clear();
        scrollView->setContentOffset(c.requested);
        EXPECT_EQ(scrollView->getContentOffset(), c.expected) << c.bounceable << " " << c.requested.y;
        EXPECT_EQ(delegate.offsets, std::vector<Vec2> {c.expected});
    }
    // Content smaller than the view rests with its top at the view's top.
    scrollView->setContentSize(Size(400, 100));
    scrollView->setContentOffset(Vec2(0, -50));
    EXPECT_EQ(scrollView->getContentOffset(), Vec2(0, 200));
}

TEST_F(ScrollViewTest, DragsScrollOnlyPastTheThresholdAndAlongTheDirection)
{
    struct Case {
        ScrollView::Direction direction;
        Vec2 belowThreshold; // travel from the start that does not start a drag
        Vec2 crossing; // travel that starts it, not applied
        Vec2 step; // the next movement
        Vec2 applied; // what the offset moves by
    };
    const Case cases[] = {
        {ScrollView::Direction::VERTICAL, Vec2(40, 6), Vec2(40, 8), Vec2(15, 20), Vec2(0, 20)},
        {ScrollView::Direction::HORIZONTAL, Vec2(3, 50), Vec2(-9, 50), Vec2(-25, 10), Vec2(-25, 0)},
        {ScrollView::Direction::BOTH, Vec2(4, 5), Vec2(5, 5), Vec2(-10, 12), Vec2(-10, 12)},
    };
    scrollView->setContentSize(Size(1000, 1000));
    const Vec2 start(300, 250);
    for (const Case& c : cases) {
        scrollView->setDirection(c.direction);
        scrollView->setContentOffset(Vec2(-300, -350));
        delegate.offsets.clear();
        touch(TouchPhase::BEGAN, 0, start);
        EXPECT_TRUE(scrollView->isDragging());
        EXPECT_EQ(scrollView->getTouchPoint(), Vec2(200, 150));
        touch(TouchPhase::MOVED, 0, start + c.belowThreshold);
        EXPECT_FALSE(scrollView->isTouchMoved());
        touch(TouchPhase::MOVED, 0, start + c.crossing);
        EXPECT_TRUE(scrollView->isTouchMoved());
        EXPECT_EQ(scrollView->getContentOffset(), Vec2(-300, -350));
        touch(TouchPhase::MOVED, 0, start + c.crossing + c.step);
        EXPECT_EQ(scrollView->getContentOffset(), Vec2(-300, -350) + c.applied);
        EXPECT_EQ(delegate.offsets.size(), 2u); // the crossing move reports an unchanged offset
        touch(TouchPhase::CANCELLED, 0, start);
        EXPECT_FALSE(scrollView->isDragging());
        EXPECT_FALSE(scrollView->isDecelerating());
    }
}

// The move of 10 crosses the threshold and is not applied; the move of 20 takes the offset from
// -650 to -630 and becomes the first coasting step. Each later step is 0.95 of the one before: 20,
// 19, 18.05.
TEST_F(ScrollViewTest, ReleasedDragsCoastAndSlowDown)
{
    scrollView->setContentOffset(Vec2(0, -650));
    touch(TouchPhase::BEGAN, 0, Vec2(300, 250));
    touch(TouchPhase::MOVED, 0, Vec2(300, 260));
    touch(TouchPhase::MOVED, 0, Vec2(300, 280));
    touch(TouchPhase::ENDED, 0, Vec2(300, 280));
    EXPECT_FALSE(scrollView->isDragging());
    EXPECT_TRUE(scrollView->isDecelerating());
    EXPECT_FLOAT_EQ(offsetY(), -630.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(offsetY(), -610.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(offsetY(), -591.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(offsetY(), -572.95f);

    // Steps of 20 x 0.95^k are taken until the next one would be at most a point.
    runFrames(100);
    EXPECT_FALSE(scrollView->isDecelerating());
    // The steps for k = 0 to 58 are taken, since 20 x 0.95^59 is about 0.97. Their sum, 400 x (1 -
    // 0.95^59), is about 380.6 and ends near -249.4, well inside the range, so no bounce takes
    // part.
    EXPECT_NEAR(offsetY(), -630.0f + 400.0f * (1.0f - std::pow(0.95f, 59.0f)), 0.5f);
    delegate.offsets.clear();
    runFrames(3);
    EXPECT_TRUE(delegate.offsets.empty());

    // stopDeceleration and a new touch both stop a coasting view.
    drag(Vec2(300, 280), Vec2(300, 180), 4);
    EXPECT_TRUE(scrollView->isDecelerating());
    scrollView->stopDeceleration();
    float stopped = offsetY();
    runFrames(2);
    EXPECT_EQ(offsetY(), stopped);
    drag(Vec2(300, 280), Vec2(300, 180), 4);
    touch(TouchPhase::BEGAN, 1, Vec2(300, 200));
    runFrames(1);
    EXPECT_FALSE(scrollView->isDecelerating());
    touch(TouchPhase::ENDED, 1, Vec2(300, 200));
}

TEST_F(ScrollViewTest, BounceableViewsSpringBackAfterOverrunning)
{
    // Dragged 100 past the top end; the coast stops once it runs 60 (0.2 x 300) past it.
    touch(TouchPhase::BEGAN, 0, Vec2(300, 150));
    touch(TouchPhase::MOVED, 0, Vec2(300, 160));
    // This move puts the offset at 100 and leaves a coasting step of 100, so the first frame
    // reaches 200, far beyond the 60 allowed, and coasting ends there.
    touch(TouchPhase::MOVED, 0, Vec2(300, 260));
    EXPECT_EQ(offsetY(), 100.0f);
    touch(TouchPhase::ENDED, 0, Vec2(300, 260));
    delegate.offsets.clear();
    runFrames(1);
    EXPECT_EQ(offsetY(), 200.0f);
    EXPECT_FALSE(scrollView->isDecelerating());
    int frames = 0;
    // The cap of 20 frames turns a view that never settles into a failed check instead of an
    // endless loop.
    while (offsetY() != 0.0f && frames < 20) {
        runFrames(1);
        ++frames;
    }
    EXPECT_EQ(offsetY(), 0.0f);
    EXPECT_NEAR(frames * FRAME_DT, ScrollView::BOUNCE_DURATION, 1.5f * FRAME_DT);
    // One report comes from the coasting frame, run after the list was cleared, and one from each
    // frame of the way back.
    EXPECT_EQ(delegate.offsets.size(), static_cast<std::size_t>(frames + 1)) << "every frame reports";
    for (std::size_t i = 1; i < delegate.offsets.size(); ++i) {
        EXPECT_LE(delegate.offsets[i].y, delegate.offsets[i - 1].y);
    }

    // Without bounce the drag stops at the end.
    scrollView->setBounceable(false);
    drag(Vec2(300, 150), Vec2(300, 350), 5);
    EXPECT_EQ(offsetY(), 0.0f);
    runFrames(3);
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_EQ(offsetY(), 0.0f);
}

TEST_F(ScrollViewTest, AnimatedOffsetsReportEveryFrame)
{
    // The first frame shows the start; every frame after moves by 600 x dt / 0.5.
    scrollView->setContentOffsetInDuration(Vec2(0, -600), 0.5f);
    EXPECT_EQ(offsetY(), 0.0f);
    runFrames(1);
    EXPECT_EQ(delegate.offsets, std::vector<Vec2> {Vec2::ZERO});
    // At 20 points a frame, 15 moves cover 300. The full 0.5 s takes 30 moves, and with the
    // starting frame that makes 31 reports, after which no more may come.
    runFrames(15);
    EXPECT_NEAR(offsetY(), -300.0f, 0.5f);
    EXPECT_EQ(delegate.offsets.size(), 16u);
    runFrames(15);
    EXPECT_EQ(offsetY(), -600.0f);
    std::size_t reports = delegate.offsets.size();
    EXPECT_EQ(reports, 31u);
    runFrames(3);
    EXPECT_EQ(delegate.offsets.size(), reports);

    // The default animation takes the bounce time; a direct set replaces it.
    scrollView->setContentOffset(Vec2(0, -100), true);
    runFrames(8);
    EXPECT_NE(offsetY(), -100.0f);
    runFrames(3);
    EXPECT_FLOAT_EQ(offsetY(), -100.0f);
    scrollView->setContentOffset(Vec2(0, -500), true);
    runFrames(2);
    scrollView->setContentOffset(Vec2(0, -200));
    runFrames(10);
    EXPECT_EQ(offsetY(), -200.0f);

    // Not bounceable: the animation's target is clamped.
    scrollView->setBounceable(false);
    scrollView->setContentOffsetInDuration(Vec2(0, 300), 0.1f);
    runFrames(10);
    EXPECT_EQ(offsetY(), 0.0f);
}

// A refused touch has to reach the listener underneath, which proves it was not swallowed, and
// must leave nothing in the view's own touch list. The first point, x 90, lies 10 to the left of
// the view's edge.
TEST_F(ScrollViewTest, TouchesAreRefusedOutsideWhileHiddenAndPastTwoFingers)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> tearDown;
        Vec2 point;
    };
    const std::vector<Case> cases = {
        {"outside the view", [] {}, [] {}, Vec2(90, 250)},
        {"view hidden", [this] { scrollView->setVisible(false); }, [this] { scrollView->setVisible(true); },
         Vec2(300, 250)},
        {"ancestor hidden", [this] { scene->setVisible(false); }, [this] { scene->setVisible(true); }, Vec2(300, 250)},
        {"touch disabled", [this] { scrollView->setTouchEnabled(false); },
         [this] { scrollView->setTouchEnabled(true); }, Vec2(300, 250)},
    };
    for (const Case& c : cases) {
        under.clear();
        c.setUp();
        tap(c.point);
        c.tearDown();
        EXPECT_EQ(under, (std::vector<std::string> {"under.began", "under.ended"})) << c.name;
        EXPECT_TRUE(scrollView->getTouches().empty()) << c.name;
    }

    under.clear();
    touch(TouchPhase::BEGAN, 0, Vec2(300, 250));
    touch(TouchPhase::BEGAN, 1, Vec2(350, 250));
    touch(TouchPhase::BEGAN, 2, Vec2(320, 250));
    EXPECT_EQ(scrollView->getTouches().size(), 2u);
    EXPECT_EQ(under, std::vector<std::string> {"under.began"});

    // Once a drag has scrolled, a second finger is refused.
    for (int id : {0, 1, 2}) {
        touch(TouchPhase::ENDED, id, Vec2(300, 250));
    }
    touch(TouchPhase::BEGAN, 0, Vec2(300, 250));
    touch(TouchPhase::MOVED, 0, Vec2(300, 270));
    under.clear();
    touch(TouchPhase::BEGAN, 1, Vec2(350, 250));
    EXPECT_EQ(under, std::vector<std::string> {"under.began"});
    EXPECT_EQ(scrollView->getTouches().size(), 1u);
}

// The parent's scale of 2 puts the view's corner at 2 x 50 = 100 on screen and halves distances in
// container space: fingers 100 apart are recorded as 50. The moves bring them to 60 and then 40
// apart, and each reports a zoom, yet the recorded length, scale and offset stay as they were.
TEST_F(ScrollViewTest, TwoFingersRecordTheirDistanceInContainerSpaceAndZoomNothing)
{
    Node* parent = Node::create();
    parent->setScale(2.0f);
    scrollView->retain();
    scrollView->removeFromParent();
    scrollView->setPosition(50, 50);
    parent->addChild(scrollView);
    scene->addChild(parent);
    scrollView->release();

    touch(TouchPhase::BEGAN, 0, Vec2(200, 200));
    touch(TouchPhase::BEGAN, 1, Vec2(300, 200));
    EXPECT_FALSE(scrollView->isDragging());
    EXPECT_FLOAT_EQ(scrollView->getTouchLength(), 50.0f);
    touch(TouchPhase::MOVED, 1, Vec2(260, 200));
    touch(TouchPhase::MOVED, 0, Vec2(220, 200));
    EXPECT_EQ(delegate.zooms, 2);
    EXPECT_FLOAT_EQ(scrollView->getTouchLength(), 50.0f);
    EXPECT_EQ(scrollView->getContainer()->getScale(), 1.0f);
    EXPECT_EQ(scrollView->getContentOffset(), Vec2::ZERO);
}

TEST_F(ScrollViewTest, ResetAndHiddenReleasesLeaveNoStaleTouch)
{
    touch(TouchPhase::BEGAN, 0, Vec2(300, 250));
    touch(TouchPhase::MOVED, 0, Vec2(300, 270));
    scrollView->resetTouches();
    EXPECT_FALSE(scrollView->isDragging());
    EXPECT_FALSE(scrollView->isTouchMoved());
    EXPECT_TRUE(scrollView->getTouches().empty());
    touch(TouchPhase::ENDED, 0, Vec2(300, 270));
    EXPECT_FALSE(scrollView->isDecelerating());

    // Released while hidden: no coasting, and the next touch starts a fresh drag.
    touch(TouchPhase::BEGAN, 0, Vec2(300, 250));
    touch(TouchPhase::MOVED, 0, Vec2(300, 270));
    touch(TouchPhase::MOVED, 0, Vec2(300, 290));
    // The second move applied 20 points, enough to coast on a normal release. Hiding the view must
    // prevent that, while the release still removes the touch; otherwise id 0 would remain in the
    // list when it is used again.
    scrollView->setVisible(false);
    touch(TouchPhase::ENDED, 0, Vec2(300, 290));
    scrollView->setVisible(true);
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_TRUE(scrollView->getTouches().empty());
    touch(TouchPhase::BEGAN, 0, Vec2(300, 250));
    EXPECT_TRUE(scrollView->isDragging());
    EXPECT_FALSE(scrollView->isTouchMoved());
    touch(TouchPhase::ENDED, 0, Vec2(300, 250));
}

} // namespace
} // namespace platform::uitest
