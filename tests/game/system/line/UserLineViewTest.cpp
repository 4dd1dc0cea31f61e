/*
 * Sends touches through the scene to a UserLineView and checks which points end up in the line
 * being drawn. A touch that begins creates a line, moves add points where the pen has room, and
 * the end turns the line into a body that blocks later strokes. Began and ended reports are
 * counted by the fixture's listener, separately from the points, since a touch may be claimed
 * without placing any. The remaining tests cover refused touches, a released touch, clearing and a
 * change of pen.
 */
#include "tests/game/system/LineSceneFixture.h"

#include "game/system/line/LineData.h"
#include "game/system/line/UserLine.h"
#include "game/system/line/UserLineView.h"
#include "pen/shop/ActiveFeather.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/DrawNode.h"

#include <gtest/gtest.h>

#include <vector>

using platform::TouchPhase;
using platform::Vec2;

namespace {

class UserLineViewTest : public LineSceneFixture {
protected:
    void SetUp() override
    {
        // Comes first because it provides the scene the drawer is added to.
        LineSceneFixture::SetUp();
        listener = UserLineView::EventListener::create();
        // The callbacks hold this fixture, so they may only run while the test is alive.
        listener->onDrawingBegan = [this] { ++began; };
        listener->onDrawingEnded = [this] { ++ended; };
        drawer = UserLineView::create(listener);
        ASSERT_NE(drawer, nullptr);
        scene->addChild(drawer);
    }

    std::vector<Vec2> pointsOf(const UserLine* line) const
    {
        std::vector<Vec2> points;
        for (const LineJoint& joint : line->getLineData()->getJoints()) {
            points.push_back(joint.getPoint());
        }
        return points;
    }

    std::vector<UserLine*> lines() const
    {
        std::vector<UserLine*> found;
        for (platform::Node* child : drawer->getChildren()) {
            // The feather is a child of the drawer too, so children have to be picked by type.
            if (auto* line = dynamic_cast<UserLine*>(child)) {
                found.push_back(line);
            }
        }
        return found;
    }

    UserLineView::EventListener* listener = nullptr;
    UserLineView* drawer = nullptr;
    int began = 0;
    int ended = 0;
};

TEST_F(UserLineViewTest, SamplesEveryTwentyPoints)
{
    touch(TouchPhase::BEGAN, Vec2(100, 100));
    UserLine* line = drawer->getCurrentLine();
    ASSERT_NE(line, nullptr);
    // 19.9 from the last point is too near and exactly 20 is enough. The move to 130 is only 10
    // from the point at 120, so it adds nothing, yet the feather still follows the finger.
    touch(TouchPhase::MOVED, Vec2(119.9f, 100));
    EXPECT_EQ(pointsOf(line), (std::vector<Vec2> {Vec2(100, 100)}));
    touch(TouchPhase::MOVED, Vec2(120, 100));
    touch(TouchPhase::MOVED, Vec2(130, 100));
    EXPECT_EQ(pointsOf(line), (std::vector<Vec2> {Vec2(100, 100), Vec2(120, 100)}));
    EXPECT_EQ(drawer->getFeather()->getPosition(), Vec2(130, 100));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(UserLineViewTest, EndingMakesTheBodyWithoutTheEndPointAndCancellingSamplesIt)
{
    struct Case {
        TouchPhase last;
        std::size_t points;
    };
    // The last touch is 50 from the point at (150, 300), far enough to be sampled. ENDED leaves it
    // out and keeps 2 points, CANCELLED takes it and has 3; both make the body.
    for (const Case& c : {Case {TouchPhase::ENDED, 2}, Case {TouchPhase::CANCELLED, 3}}) {
        touch(TouchPhase::BEGAN, Vec2(100, 300));
        UserLine* line = drawer->getCurrentLine();
        touch(TouchPhase::MOVED, Vec2(150, 300));
        touch(TouchPhase::MOVED, Vec2(600, 800)) /* outside the level: ignored */;
        touch(c.last, Vec2(200, 300));
        EXPECT_EQ(pointsOf(line).size(), c.points);
        EXPECT_NE(line->getPhysicsBody(), nullptr);
        EXPECT_FALSE(drawer->isDrawing());
        // The finished line is a body lying on the very path the next case draws, so it has to go
        // first.
        line->removeFromParent();
    }
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
}

TEST_F(UserLineViewTest, BlockedPathCreepsOneStepAndShowsTheGuide)
{
    // Left edge at x 229: the band of a step to 228 is free, the band to 230 is not.
    addObstacle(Vec2(249, 100), platform::Size(40, 200));
    struct Case {
        const char* name;
        Vec2 finger;
        std::vector<Vec2> points;
        bool guide;
    };
    // Both fingers are too far for a direct band, since 230 is already blocked. The short step is
    // tried only when the finger is more than 30 away, so one unit of distance decides between no
    // point and a point at 200 + 28 = 228.
    const Case cases[] = {
        {"exactly 30 away: nothing tried", Vec2(230, 100), {Vec2(200, 100)}, false},
        {"31 away: a step of 28 is taken", Vec2(231, 100), {Vec2(200, 100), Vec2(228, 100)}, true},
    };
    for (const Case& c : cases) {
        touch(TouchPhase::BEGAN, Vec2(200, 100));
        UserLine* line = drawer->getCurrentLine();
        touch(TouchPhase::MOVED, c.finger);
        EXPECT_EQ(pointsOf(line), c.points) << c.name;
        EXPECT_EQ(drawer->getGuide()->getVertexCount() > 0, c.guide) << c.name;
        touch(TouchPhase::ENDED, c.finger);
        // Checked before the line is removed, so it is the end of the touch that empties the
        // guide.
        EXPECT_EQ(drawer->getGuide()->getVertexCount(), 0u) << c.name << ": the guide goes with the touch";
        line->removeFromParent();
    }
}

TEST_F(UserLineViewTest, FirstPointWaitsForAFreePlace)
{
    addObstacle(Vec2(300, 300), platform::Size(100, 100));
    touch(TouchPhase::BEGAN, Vec2(300, 300));
    UserLine* line = drawer->getCurrentLine();
    EXPECT_TRUE(pointsOf(line).empty()) << "a point on an object is refused";
    EXPECT_EQ(began, 1) << "the touch is claimed all the same";
    touch(TouchPhase::MOVED, Vec2(300, 340));
    EXPECT_TRUE(pointsOf(line).empty()) << "the pen's square still overlaps the box";
    // The box's top is at 350. The pencil reaches 8 below its centre, so at 360 its lower edge is
    // at 352 and clear; at 340 the centre itself is still inside.
    touch(TouchPhase::MOVED, Vec2(300, 360));
    EXPECT_EQ(pointsOf(line), (std::vector<Vec2> {Vec2(300, 360)}));
}

TEST_F(UserLineViewTest, TouchWithoutPointsMakesNoBodyAndStillReportsItsEnd)
{
    addObstacle(Vec2(300, 300), platform::Size(100, 100));
    touch(TouchPhase::BEGAN, Vec2(300, 300));
    UserLine* line = drawer->getCurrentLine();
    touch(TouchPhase::ENDED, Vec2(300, 300));
    // With no points there is nothing to build a shape from, so the end skips the body but still
    // reports.
    EXPECT_EQ(line->getPhysicsBody(), nullptr);
    EXPECT_EQ(line->getParent(), drawer) << "the empty line stays as a child";
    EXPECT_EQ(ended, 1);

    drawer->setEnabled(false);
    touch(TouchPhase::BEGAN, Vec2(100, 100));
    EXPECT_EQ(began, 1) << "a disabled view takes no touches";
    // The refused touch gets its end as well, so no open touch is carried into the next step.
    touch(TouchPhase::ENDED, Vec2(100, 100));
    drawer->setEnabled(true);
    listener->setEnabled(false);
    touch(TouchPhase::BEGAN, Vec2(100, 100));
    touch(TouchPhase::ENDED, Vec2(100, 100));
    EXPECT_EQ(began, 2) << "the began report ignores the listener's flag";
    EXPECT_EQ(ended, 1) << "the end report follows it";
}

TEST_F(UserLineViewTest, SecondFingerAndTouchesOutsideTheLevelAreRefused)
{
    // x 1200 is beyond the level's width of 1136, so this touch never becomes the drawing one and
    // finger 0 can start afterwards.
    touch(TouchPhase::BEGAN, Vec2(1200, 100), 3);
    EXPECT_FALSE(drawer->isDrawing());
    touch(TouchPhase::BEGAN, Vec2(100, 100), 0);
    UserLine* first = drawer->getCurrentLine();
    touch(TouchPhase::BEGAN, Vec2(500, 500), 1);
    // Moves 40 units, enough for a sample, but a finger that does not own the stroke must not add
    // to it.
    touch(TouchPhase::MOVED, Vec2(540, 500), 1);
    EXPECT_EQ(drawer->getCurrentLine(), first);
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(began, 1);
    // Edges of the level belong to it.
    touch(TouchPhase::ENDED, Vec2(100, 100), 0);
    // The corner (1136, 640) is the furthest point still accepted.
    touch(TouchPhase::BEGAN, Vec2(1136, 640), 2);
    EXPECT_TRUE(drawer->isDrawing());
}

TEST_F(UserLineViewTest, EarlierLinesBlockLikeAnyObject)
{
    touch(TouchPhase::BEGAN, Vec2(100, 300));
    for (float x = 120; x <= 300; x += 20) {
        touch(TouchPhase::MOVED, Vec2(x, 300));
    }
    touch(TouchPhase::ENDED, Vec2(300, 300));

    touch(TouchPhase::BEGAN, Vec2(200, 200));
    UserLine* crossing = drawer->getCurrentLine();
    for (float y = 220; y <= 400; y += 20) {
        touch(TouchPhase::MOVED, Vec2(200, y));
    }
    touch(TouchPhase::ENDED, Vec2(200, 400));
    const std::vector<Vec2> points = pointsOf(crossing);
    ASSERT_FALSE(points.empty());
    for (const Vec2& point : points) {
        // The earlier line's lower edge is at 300 - 8 = 292 and the new pen needs 8 more, which
        // gives 284. The finger goes on to y 400, so this also shows that the stroke does not pick
        // up again on the far side.
        EXPECT_LE(point.y, 284.0f) << "two half widths below the earlier line";
    }
}

TEST_F(UserLineViewTest, ReleasedTouchNoLongerDrawsNorMakesABody)
{
    touch(TouchPhase::BEGAN, Vec2(100, 100));
    UserLine* line = drawer->getCurrentLine();
    touch(TouchPhase::MOVED, Vec2(140, 100));
    // Lets go of the touch in mid-stroke: the two points at x 100 and 140 remain, and the later
    // move and end no longer reach the line.
    drawer->prepareForFinishDrawing();
    touch(TouchPhase::MOVED, Vec2(200, 100));
    touch(TouchPhase::ENDED, Vec2(200, 100));
    EXPECT_EQ(pointsOf(line).size(), 2u);
    EXPECT_EQ(line->getPhysicsBody(), nullptr) << "the line stays drawn without a body";
}

TEST_F(UserLineViewTest, ClearAllLineRemovesEveryLine)
{
    for (float y : {100.0f, 200.0f}) {
        touch(TouchPhase::BEGAN, Vec2(100, y));
        touch(TouchPhase::MOVED, Vec2(160, y));
        touch(TouchPhase::ENDED, Vec2(160, y));
    }
    // Left without an end on purpose, so clearing meets two finished lines and one still being
    // drawn.
    touch(TouchPhase::BEGAN, Vec2(100, 400));
    EXPECT_EQ(lines().size(), 3u);
    drawer->clearAllLine();
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(drawer->isDrawing());
    // The feather shares the parent with the lines, so a clear that removed all children would
    // lose it.
    EXPECT_NE(drawer->getFeather(), nullptr);
    EXPECT_EQ(drawer->getFeather()->getParent(), drawer);
}

TEST_F(UserLineViewTest, NewLinesTakeTheFeathersPenAndItsWidthForTheBlockedTest)
{
    const Pen wide(3, 40.0f, "wide", 2, {platform::Color4F(1, 0, 0, 1)}, platform::PhysicsMaterial(1, 0, 0),
                   "Ink_Marker.png");
    // Done before the touch begins, so that the line is created with the wide pen.
    drawer->getFeather()->changeFeather(wide);
    // 15 above the box's top: free for the pencil's half width of 8, not for 20.
    addObstacle(Vec2(300, 100), platform::Size(200, 70));
    touch(TouchPhase::BEGAN, Vec2(300, 150));
    EXPECT_TRUE(pointsOf(drawer->getCurrentLine()).empty());
    // Half of 40 is 20, so the pen's lower edge is at 151, above the box's top at 135. At 150 it
    // would have been at 130, inside the box.
    touch(TouchPhase::MOVED, Vec2(300, 171));
    UserLine* line = drawer->getCurrentLine();
    EXPECT_EQ(pointsOf(line), (std::vector<Vec2> {Vec2(300, 171)}));
    EXPECT_EQ(line->getPen().getName(), "wide");
    touch(TouchPhase::ENDED, Vec2(300, 171));
    ASSERT_NE(line->getPhysicsBody(), nullptr);
    // The first value of the pen's PhysicsMaterial is the density, so this shows the pen's
    // material reaching the body's shapes.
    EXPECT_EQ(line->getPhysicsBody()->getShapes().front()->getDensity(), 1.0f);
}

} // namespace
