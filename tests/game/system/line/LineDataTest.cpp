/*
 * Follows a drawn line from its pushed points to two products: physics shapes on a body and a
 * textured mesh in a renderer. Points go in one at a time, and each new point changes how the
 * previous end has to look. Shapes are placed relative to the line's centre, while the mesh keeps
 * the coordinates that were pushed. A body may be filled more than once from the same line, and
 * the results must agree exactly.
 */
#include "tests/game/system/LineTestSupport.h"

#include "game/system/line/LineData.h"
#include "game/system/line/UserLineRenderer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Vec2;

namespace {

class LineDataTest : public ::testing::Test {
protected:
    // Empties the pool after each test so that objects do not pile up from one test to the next.
    // Pointers obtained in a test must not be kept beyond it.
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }

    // Pushes the points one by one, as drawing does, so neighbour links and any shapes prepared
    // along the way arise in the same order.
    static LineData* lineThrough(const std::vector<Vec2>& points)
    {
        LineData* data = LineData::create(Pen());
        for (const Vec2& point : points) {
            data->pushPoint(point);
        }
        return data;
    }

    // Checks the type before the static_cast, which would not catch a wrong one. Body order is
    // kept, so callers can match the circles to expected offsets by index.
    static std::vector<const platform::PhysicsShapeCircle*> circlesOf(const platform::PhysicsBody* body)
    {
        std::vector<const platform::PhysicsShapeCircle*> circles;
        for (platform::PhysicsShape* shape : body->getShapes()) {
            if (shape->getType() == platform::PhysicsShape::Type::CIRCLE) {
                circles.push_back(static_cast<const platform::PhysicsShapeCircle*>(shape));
            }
        }
        return circles;
    }
};

TEST_F(LineDataTest, JointsAreLinkedIndexedAndCentred)
{
    LineData* data = lineThrough({Vec2(0, 0), Vec2(10, 0), Vec2(20, 30)});
    const auto& joints = data->getJoints();
    ASSERT_EQ(joints.size(), 3u);
    // The centre is the mean of the points, (0+10+20)/3 and (0+0+30)/3. The middle of the bounding
    // box would be (10, 15).
    EXPECT_EQ(data->getCenter(), Vec2(10, 10));
    for (std::size_t k = 0; k < joints.size(); ++k) {
        EXPECT_EQ(joints[k].getIndex(), k);
        EXPECT_EQ(joints[k].hasPrev(), k > 0);
        EXPECT_EQ(joints[k].hasNext(), k + 1 < joints.size());
    }
    EXPECT_EQ(data->getPen().getName(), "pencil");
}

TEST_F(LineDataTest, ShapesOfOneTwoAndThreePoints)
{
    struct Case {
        std::vector<Vec2> points;
        std::size_t polygons;
        std::vector<Vec2> circleOffsets;
    };
    // One polygon per segment and a circle at each end of the line, none at inner points. Offsets
    // are taken from the centre: the three points have their mean at (40, 20), so (0, 0) becomes
    // (-40, -20) and (60, 60) becomes (20, 40). A single point is its own centre and needs just
    // one circle.
    const Case cases[] = {
        {{Vec2(30, 40)}, 0, {Vec2(0, 0)}},
        {{Vec2(0, 0), Vec2(100, 0)}, 1, {Vec2(-50, 0), Vec2(50, 0)}},
        {{Vec2(0, 0), Vec2(60, 0), Vec2(60, 60)}, 2, {Vec2(-40, -20), Vec2(20, 40)}},
    };
    for (const Case& c : cases) {
        LineData* data = lineThrough(c.points);
        platform::PhysicsBody* body = platform::PhysicsBody::create();
        data->createPhysicsShapes(body);
        const auto circles = circlesOf(body);
        // Leaves no room for shapes that are neither an expected polygon nor a circle.
        EXPECT_EQ(body->getShapes().size(), c.polygons + circles.size()) << c.points.size() << " points";
        ASSERT_EQ(circles.size(), c.circleOffsets.size()) << c.points.size() << " points";
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_EQ(circles[i]->getRadius(), 8.0f);
            EXPECT_TRUE(circles[i]->getOffset().fuzzyEquals(c.circleOffsets[i], 1e-4f)) << c.points.size();
            EXPECT_EQ(circles[i]->getDensity(), 0.2283f);
        }
        EXPECT_GT(body->getMass(), 0.0f);
    }
}

TEST_F(LineDataTest, SegmentPolygonCoversTheSegmentWithoutLengthening)
{
    LineData* data = lineThrough({Vec2(0, 0), Vec2(100, 0)});
    platform::PhysicsBody* body = platform::PhysicsBody::create();
    data->createPhysicsShapes(body);
    // The first shape is taken to be the segment's polygon. Its type is asserted before any
    // polygon member is used.
    const auto* polygon = static_cast<const platform::PhysicsShapePolygon*>(body->getShapes().front());
    ASSERT_EQ(polygon->getType(), platform::PhysicsShape::Type::POLYGON);
    ASSERT_EQ(polygon->getPoints().size(), 4u);
    const auto [minX, maxX] = std::minmax_element(polygon->getPoints().begin(), polygon->getPoints().end(),
                                                  [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(polygon->getPoints().begin(), polygon->getPoints().end(),
                                                  [](const Vec2& a, const Vec2& b) { return a.y < b.y; });
    // The centre is (50, 0), so the ends lie at -50 and 50 exactly. Unlike the mesh, the polygon
    // does not reach past the end points; the circles cover the round ends there.
    EXPECT_NEAR(minX->x, -50.0f, 1e-4f);
    EXPECT_NEAR(maxX->x, 50.0f, 1e-4f);
    EXPECT_NEAR(minY->y, -8.0f, 1e-4f);
    EXPECT_NEAR(maxY->y, 8.0f, 1e-4f);
    // Length 100 times width 16.
    EXPECT_NEAR(polygon->getArea(), 1600.0f, 1e-2f);
}

TEST_F(LineDataTest, ShapesMadeAsThePointsCameInAreTheShapesMadeAtTheEnd)
{
    // The sine makes the line bend both ways, so joints turning left and right are both covered.
    std::vector<Vec2> points;
    for (int i = 0; i < 40; ++i) {
        points.emplace_back(37.3f + 19.7f * static_cast<float>(i),
                            211.9f + 30.0f * std::sin(0.5f * static_cast<float>(i)));
    }
    LineData* data = lineThrough(points);
    // The first body takes the shapes made while drawing; the second one makes its own.
    platform::PhysicsBody* prepared = platform::PhysicsBody::create();
    data->createPhysicsShapes(prepared);
    platform::PhysicsBody* atTheEnd = platform::PhysicsBody::create();
    data->createPhysicsShapes(atTheEnd);
    // 40 points give 39 segment polygons and 2 end circles, 41 shapes in all.
    ASSERT_EQ(prepared->getShapes().size(), points.size() + 1);
    ASSERT_EQ(atTheEnd->getShapes().size(), prepared->getShapes().size());
    // Compares segments 0 to 37, leaving out the last segment and the circles. The mass and moment
    // checks below take in the whole body.
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        const auto* a = static_cast<const platform::PhysicsShapePolygon*>(prepared->getShapes().at(i));
        const auto* b = static_cast<const platform::PhysicsShapePolygon*>(atTheEnd->getShapes().at(i));
        // Exact equality, without a tolerance: shapes made early must come from the same
        // arithmetic as those made late.
        EXPECT_EQ(a->getPoints(), b->getPoints()) << "segment " << i;
    }
    EXPECT_EQ(prepared->getMass(), atTheEnd->getMass());
    EXPECT_EQ(prepared->getMoment(), atTheEnd->getMoment());
}

TEST_F(LineDataTest, NoPointsMakeNoShapesAndAReport)
{
    // The report is expected, so it is kept off stderr. Clearing the log first makes sure that an
    // older report cannot satisfy the check at the end.
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    platform::AndroidLog::getInstance().clear();
    LineData* data = LineData::create(Pen());
    platform::PhysicsBody* body = platform::PhysicsBody::create();
    data->createPhysicsShapes(body);
    EXPECT_TRUE(body->getShapes().empty());
    EXPECT_TRUE(assertionReported("createPhysicsShapes"));
}

TEST_F(LineDataTest, MeshKeepsOneQuadPerSegmentAndRebuildsTheLastOne)
{
    UserLineRenderer* mesh = UserLineRenderer::create(Pen());
    ASSERT_NE(mesh, nullptr);
    LineData* data = LineData::create(Pen());

    data->pushPoint(Vec2(100, 100));
    data->updateRenderer(mesh);
    ASSERT_EQ(mesh->getQuadCount(), 1u);
    // The dot: a width-by-width square on the texture's last quarter, v = 1 at the bottom.
    const auto& dot = mesh->getVertices();
    EXPECT_EQ(dot[0].position, Vec2(92, 92));
    EXPECT_EQ(dot[3].position, Vec2(108, 108));
    EXPECT_EQ(dot[0].texCoord, Vec2(0.75f, 1.0f));
    EXPECT_EQ(dot[3].texCoord, Vec2(1.0f, 0.0f));
    EXPECT_EQ(dot[0].color, platform::Color4B(119, 119, 119, 255)) << "0.47 * 255 truncated";

    data->pushPoint(Vec2(200, 100));
    data->updateRenderer(mesh);
    // Still one quad: the segment takes the place of the dot instead of being added after it.
    ASSERT_EQ(mesh->getQuadCount(), 1u);
    // Both free ends are lengthened by half the width.
    EXPECT_TRUE(mesh->getVertices()[0].position.fuzzyEquals(Vec2(92, 108), 1e-4f));
    // The right side of the far end, 200 + 8 and 100 - 8.
    EXPECT_TRUE(mesh->getVertices()[3].position.fuzzyEquals(Vec2(208, 92), 1e-4f));
    EXPECT_EQ(mesh->getVertices()[3].texCoord.x, 0.75f);

    data->pushPoint(Vec2(200, 200));
    data->updateRenderer(mesh);
    ASSERT_EQ(mesh->getQuadCount(), 2u);
    // The first segment now ends at the mitre of the corner instead of its lengthened end.
    EXPECT_TRUE(mesh->getVertices()[3].position.fuzzyEquals(Vec2(208, 92), 1e-4f)) << "outer mitre corner";
    // This vertex shows the rebuild. The outer corner (208, 92) is also where the lengthened end
    // lay before, so vertex 3 alone could not tell a mitre from a stale quad.
    EXPECT_TRUE(mesh->getVertices()[2].position.fuzzyEquals(Vec2(192, 108), 1e-4f)) << "inner mitre corner";
    // The shared joint has two texture positions, 0.5 where the first segment ends and 0.25 where
    // the second begins, so the quads cannot share vertices there.
    EXPECT_EQ(mesh->getVertices()[2].texCoord.x, 0.5f);
    EXPECT_EQ(mesh->getVertices()[4].texCoord.x, 0.25f);
    // Two triangles per quad, so 2 * 6 indices.
    EXPECT_EQ(mesh->getIndices().size(), 12u);
}

} // namespace
