/*
 * Checks how a view tracks fingers and how it fits the design area into a frame. For touches, a
 * listener on the running scene copies what it is told into a list, which the tests read after
 * calling the view's handler. For layout, the tests set a frame and a design size and compare the
 * design size, the viewport and the conversion of points between the two. The expected rectangles
 * are whole pixels, so some carry a rounding of less than one pixel.
 */
#include "platform/scene/GLView.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchAllAtOnce.h"
#include "platform/scene/Touch.h"

#include "tests/platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

class PlainView : public GLView {
public:
    static PlainView* create() { return autoreleaseIfInitialized(new PlainView(), true); }
};

class GLViewTest : public DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        view = PlainView::create();
        director->setOpenGLView(view);
        Scene* scene = startScene();
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback per phase. The phase is kept as a plain pointer, which is fine for
        // the string literals passed below.
        auto record = [this](const char* phase) {
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                for (Touch* touch : touches) {
                    seen.push_back({phase, touch->getId(), touch->getLocation(), touch->getPreviousLocation(),
                                    touch->getStartLocation(), touch->getDelta()});
                }
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }

    // Values copied out while the callback runs, because the touch moves on with the next event.
    // The order of the fields has to match the braces in record().
    struct Seen {
        std::string phase;
        int id;
        Vec2 location;
        Vec2 previous;
        Vec2 start;
        Vec2 delta;
    };
    PlainView* view = nullptr;
    std::vector<Seen> seen;
};

TEST_F(GLViewTest, TouchesKeepTheirHistoryFromBeganToEnded)
{
    view->handleTouch(TouchPhase::BEGAN, 3, Vec2(10, 20));
    view->handleTouch(TouchPhase::MOVED, 3, Vec2(15, 22));
    view->handleTouch(TouchPhase::ENDED, 3, Vec2(18, 30));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].location, Vec2(15, 22));
    EXPECT_EQ(seen[1].previous, Vec2(10, 20));
    EXPECT_EQ(seen[2].start, Vec2(10, 20));
    // The delta runs from the previous position, not from the start: (18, 30) - (15, 22) = (3, 8).
    EXPECT_EQ(seen[2].delta, Vec2(3, 8));
    EXPECT_EQ(seen[2].phase, "ended");
}

TEST_F(GLViewTest, UnknownTouchesDuplicatesAndAnEleventhFingerAreIgnored)
{
    view->handleTouch(TouchPhase::MOVED, 1, Vec2::ZERO);
    view->handleTouch(TouchPhase::ENDED, 1, Vec2::ZERO);
    EXPECT_TRUE(seen.empty());
    // Runs one past the limit on purpose: the last finger finds no room and is not reported.
    for (int id = 0; id <= GLView::MAX_TOUCHES; ++id) {
        view->handleTouch(TouchPhase::BEGAN, id, Vec2::ZERO);
    }
    // Finger 0 is already down, so this second began adds no entry.
    view->handleTouch(TouchPhase::BEGAN, 0, Vec2(5, 5));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GLView::MAX_TOUCHES));
    seen.clear();
    view->cancelAllTouches();
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GLView::MAX_TOUCHES));
    EXPECT_EQ(seen.front().phase, "cancelled");
    // This id was turned away in the loop above and is accepted now that the other fingers are
    // gone.
    view->handleTouch(TouchPhase::BEGAN, GLView::MAX_TOUCHES, Vec2::ZERO);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GLView::MAX_TOUCHES) + 1) << "room again after the cancel";
}

class GLViewLayoutTest : public DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        view = PlainView::create();
        director->setOpenGLView(view);
    }
    void setUpView(float frameWidth, float frameHeight)
    {
        view->setFrameSize(frameWidth, frameHeight);
        view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_WIDTH);
    }

    PlainView* view = nullptr;
};

TEST_F(GLViewLayoutTest, FramesWiderThanSixteenByNineShowTheDesignAreaWholeBetweenBands)
{
    struct Case {
        Size frame;
        Size design;
        Rect viewport;
    };
    // A frame of 1600 x 600 would leave a design height of only 426, so 639 is kept and the scale
    // is 600 / 639. The area is then about 1066.7 pixels wide, with a band of about 266.7 on each
    // side. At 800 x 600 the height grows to 600 * 1136 / 800 = 852 and no bands are needed.
    const Case cases[] = {
        {Size(1600, 600), Size(1136, 639), Rect(266, 0, 1067, 600)},
        {Size(2560, 1080), Size(1136, 639), Rect(320, 0, 1920, 1080)},
        {Size(1920, 1080), Size(1136, 639), Rect(0, 0, 1920, 1080)},
        {Size(960, 540), Size(1136, 639), Rect(0, 0, 960, 540)},
        {Size(1136, 640), Size(1136, 640), Rect(0, 0, 1136, 640)},
        {Size(800, 600), Size(1136, 852), Rect(0, 0, 800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        setUpView(c.frame.width, c.frame.height);
        EXPECT_EQ(view->getDesignResolutionSize(), c.design);
        EXPECT_EQ(view->getViewport().origin, c.viewport.origin);
        EXPECT_EQ(view->getViewport().size, c.viewport.size);
        // The design area's corners sit on the viewport's corners.
        const Rect& shown = view->getViewport();
        // Frame points count y from the top and the viewport counts it from the bottom, hence the
        // subtraction. For 1600 x 600 the bottom left corner is the frame point (266, 600).
        Vec2 bottomLeft = view->frameToDesign(Vec2(shown.getMinX(), c.frame.height - shown.getMinY()));
        Vec2 topRight = view->frameToDesign(Vec2(shown.getMaxX(), c.frame.height - shown.getMaxY()));
        EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-3);
        EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-3);
        EXPECT_NEAR(topRight.x, c.design.width, 1e-3);
        EXPECT_NEAR(topRight.y, c.design.height, 1e-3);
    }
}

TEST_F(GLViewLayoutTest, AResizeKeepsTheRunningSceneWholeAndCentredUntilTheNextSceneIsBuilt)
{
    setUpView(1136, 640);
    startScene();
    view->setFrameSize(800, 600);
    EXPECT_EQ(director->getWinSize(), Size(1136, 640)) << "the running scene keeps its layout";
    // The layout of 1136 x 640 is scaled by 800 / 1136 to a height of about 450.7, which leaves
    // about 74.6 above and below.
    EXPECT_EQ(view->getViewport().origin, Vec2(0, 74));
    EXPECT_EQ(view->getViewport().size, Size(800, 451));
    Vec2 centre = view->frameToDesign(Vec2(400, 300));
    EXPECT_NEAR(centre.x, 568.0f, 0.5f);
    // The rounded viewport sits half a pixel off centre: (300 - 74) * 640 / 451 is about 320.7,
    // hence the wider tolerance for y.
    EXPECT_NEAR(centre.y, 320.0f, 1.0f);

    view->setFrameSize(1600, 600);
    EXPECT_EQ(director->getWinSize(), Size(1136, 640));
    // Now the height limits the scale: 600 / 640 * 1136 = 1065, leaving 267.5 on each side.
    EXPECT_EQ(view->getViewport().origin, Vec2(267, 0));
    EXPECT_EQ(view->getViewport().size, Size(1065, 600));

    view->setFrameSize(800, 600);
    // Creating a scene is enough to take over the new frame; it does not have to run first. The
    // window size and the viewport change along with it.
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1136, 852)) << "the next scene is laid out for the frame";
    EXPECT_EQ(director->getWinSize(), Size(1136, 852));
    EXPECT_EQ(view->getViewport().size, Size(800, 600));
}

} // namespace
} // namespace platform::test
