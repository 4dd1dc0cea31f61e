/*
 * Follows a UserLine from its points to a falling body and to its removal. While points are pushed
 * the line is only a mesh; generateBody then moves the node to the line's centre, shifts the mesh
 * back and attaches the physics shapes. From then on the scene's frames move it, and its own
 * update takes it out once the centre leaves a fixed area. The last test fills a line up to its
 * point limit.
 */
#include "tests/game/system/LineSceneFixture.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/line/LineData.h"
#include "game/system/line/UserLine.h"
#include "game/system/line/UserLineRenderer.h"
#include "platform/physics/PhysicsShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using platform::Vec2;

namespace {

class UserLineTest : public LineSceneFixture {
protected:
    // Returns a line still being drawn: it has points and a parent but no body until the test
    // calls generateBody.
    UserLine* addLine(const std::vector<Vec2>& points)
    {
        UserLine* line = UserLine::create(Pen());
        for (const Vec2& point : points) {
            EXPECT_TRUE(line->pushVertex(point));
        }
        scene->addChild(line);
        return line;
    }
};

TEST_F(UserLineTest, FinishedLineBecomesOneDynamicLineBodyAtItsCentre)
{
    world->setGravity(Vec2(0, -500));
    UserLine* line = addLine({Vec2(100, 300), Vec2(200, 300), Vec2(200, 400)});
    EXPECT_EQ(line->getRenderer()->getQuadCount(), 2u);
    line->generateBody();

    const Vec2 center = line->getLineData()->getCenter();
    EXPECT_EQ(line->getPosition(), center);
    // The node moved by the centre, so the mesh needs the opposite offset for the two to cancel
    // out.
    EXPECT_EQ(line->getRenderer()->getPosition(), -center) << "the mesh stays where it was drawn";
    platform::PhysicsBody* body = line->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_EQ(body->getShapes().size(), 4u) << "two segments and two end circles";

    // An unattached body given the same constant supplies the expected masks, so the test holds no
    // copy of their values.
    platform::PhysicsBody* reference = platform::PhysicsBody::create();
    PhysicsBitmaskConstants::Line.setToPhysicsBody(reference);
    EXPECT_EQ(body->getCategoryBitmask(), reference->getCategoryBitmask());
    EXPECT_EQ(body->getContactTestBitmask(), reference->getContactTestBitmask());
    EXPECT_EQ(body->getCollisionBitmask(), reference->getCollisionBitmask());
    for (platform::PhysicsShape* shape : body->getShapes()) {
        EXPECT_EQ(shape->getCategoryBitmask(), reference->getCategoryBitmask());
    }

    frames(10);
    EXPECT_LT(line->getPositionY(), center.y) << "the line falls as soon as the world steps";
}

TEST_F(UserLineTest, FinishedLineLeavesOnceItsCentreIsOutsideTheAllowedArea)
{
    // Without gravity the centre stays exactly on the limit; a fall from y -320 would carry it out
    // of the area.
    world->setGravity(Vec2(0, 0));
    struct Case {
        Vec2 center;
        bool stays;
    };
    // The limits belong to the area: x from -568 to 1704 and y from -320 to 960, which is the 1136
    // x 640 level with half its size added on each side.
    const Case cases[] = {
        {Vec2(1704, 300), true}, {Vec2(1704.5f, 300), false}, {Vec2(-568, 300), true}, {Vec2(-568.5f, 300), false},
        {Vec2(300, -320), true}, {Vec2(300, -320.5f), false}, {Vec2(300, 960), true},  {Vec2(300, 961), false},
    };
    for (const Case& c : cases) {
        // A long line whose centre is the case's point: much of it lies inside. Only the
        // scene holds it, so a removal frees it inside its own update.
        UserLine* line = addLine({c.center - Vec2(600, 0), c.center + Vec2(600, 0)});
        line->generateBody();
        // Counted with the line already in the scene. The pointer may dangle after the frames, so
        // the result is read from the count and the line is touched only when it should have
        // stayed.
        const std::size_t before = scene->getChildrenCount();
        frames(2);
        EXPECT_EQ(scene->getChildrenCount() == before, c.stays) << c.center.x << ", " << c.center.y;
        if (c.stays) {
            line->removeFromParent();
        }
    }
}

TEST_F(UserLineTest, LineBeingDrawnIsNeverRemoved)
{
    // Far outside the limits of the test above, but without a body the check does not apply.
    UserLine* line = addLine({Vec2(5000, 5000), Vec2(5100, 5000)});
    frames(3);
    EXPECT_EQ(line->getParent(), scene);
    EXPECT_EQ(line->getPhysicsBody(), nullptr);
}

TEST_F(UserLineTest, PointsStopAtTheSixteenBitMeshLimit)
{
    UserLine* line = UserLine::create(Pen());
    for (std::size_t i = 0; i < UserLine::MAX_POINTS; ++i) {
        // Spreads the points over rows of 1000, 20 apart, so no two are equal: point 1000 is at
        // (0, 20).
        ASSERT_TRUE(line->pushVertex(Vec2(static_cast<float>(i % 1000), static_cast<float>(i / 1000) * 20.0f)));
    }
    EXPECT_FALSE(line->pushVertex(Vec2(0, 0)));
    EXPECT_EQ(line->getLineData()->getJoints().size(), UserLine::MAX_POINTS);
    const auto& indices = line->getRenderer()->getIndices();
    EXPECT_EQ(line->getRenderer()->getQuadCount(), UserLine::MAX_POINTS - 1);
    // n points make n - 1 quads of 4 vertices. Had an index wrapped round at 16 bits, the largest
    // one would fall short of the last vertex.
    EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), line->getRenderer()->getVertices().size() - 1);
}

} // namespace
