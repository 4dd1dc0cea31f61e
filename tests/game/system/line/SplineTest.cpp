/*
 * Exercises a curved bar steered by two handles, from the curve itself to its hit test, outline,
 * drawing, physics body and saved entry. The curve is cut into quads, and these supply the
 * collision shapes. Creation from an entry builds the body first and applies the scale afterwards,
 * an order that shows in the moment of inertia. Saving writes the scale rounded up.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/StagePhysicsConstants.h"
#include "game/system/line/Spline.h"
#include "game/system/line/SplineAnchor.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapePolygon.h"

namespace {

class SplineTest : public GimmickFixture {
protected:
    static void expectPoint(const platform::Vec2& actual, const platform::Vec2& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    // Writes the same value for both axes, since the bar holds one uniform scale.
    static std::string barEntry(float scale)
    {
        return R"({"type":27,"position":[300,200],"scale":[)" + std::to_string(scale) + "," + std::to_string(scale) +
            R"(],"rotation":0,"anchor1":[-185,115],"anchor2":[215,115],"roundFlag":true,"dynamicFlag":false})";
    }
};

TEST_F(SplineTest, CurveRunsFromHandleToHandleThroughTheBarsCentre)
{
    Spline* bar = Spline::create(false, false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPhysicsBody(), nullptr);
    expectPoint(bar->bezier(0.0f), {-165, 135});
    expectPoint(bar->bezier(1.0f), {235, 135});
    expectPoint(bar->bezier(0.5f), {35, 35});
    bar->getAnchorList()[0]->setPosition(-300, -40);
    bar->getAnchorList()[1]->setPosition(90, 260);
    // The same midpoint as before, although both handles have moved: they bend the curve around a
    // fixed centre.
    expectPoint(bar->bezier(0.5f), {35, 35});

    // Each quad must turn clockwise at its second corner or run straight there; zero is allowed
    // for the straight case.
    bar->iterateGeneratingPolygon(
        [](const Spline::Quad& quad) { EXPECT_LE((quad[1] - quad[0]).cross(quad[2] - quad[1]), 0.0f); });
}

TEST_F(SplineTest, HitTestCoversTheBarButNotBeyondItsHalfThicknessOrItsRoundEnds)
{
    Spline* bar = Spline::create(true, false);
    // The curve is level at its middle, so these points probe straight across the bar: 15 units
    // off the centre line is a hit, 25 units on either side is a miss.
    EXPECT_TRUE(bar->intersects({35, 35}));
    EXPECT_TRUE(bar->intersects({35, 50}));
    EXPECT_FALSE(bar->intersects({35, 60}));
    EXPECT_FALSE(bar->intersects({35, 10}));
    // Inside the rounded end's dot, past the last quad.
    const platform::Vec2 end = bar->bezier(1.0f);
    // The tiny step past t = 1 serves only to find the direction in which the curve leaves.
    // Normalising it makes the probe lie 10 units out, whatever the step's length.
    const platform::Vec2 beyond = end + (bar->bezier(1.0001f) - end).getNormalized() * 10.0f;
    EXPECT_FALSE(bar->intersects(beyond));
}

TEST_F(SplineTest, OutlineHasFortyOrSixtyVertices)
{
    EXPECT_EQ(Spline::create(false, false)->getWrapVertices().size(), 40u);
    const std::vector<platform::Vec2> rounded = Spline::create(true, false)->getWrapVertices();
    ASSERT_EQ(rounded.size(), 60u);
    // The end caps lie on circles of the end radius about the curve's ends.
    Spline* bar = Spline::create(true, false);
    // Indices 25 and 55 are half of the 60-vertex outline apart, so they sample one vertex in each
    // cap.
    EXPECT_NEAR(rounded[25].distance(bar->bezier(1.0f)), Spline::END_RADIUS, 1e-3f);
    EXPECT_NEAR(rounded[55].distance(bar->bezier(0.0f)), Spline::END_RADIUS, 1e-3f);
}

TEST_F(SplineTest, ScaleIsAlwaysUniformAndHandlesNeitherTurnNorGrow)
{
    Spline* bar = Spline::create(false, true);
    bar->setScale(1.0f, 2.0f);
    // Unequal factors are averaged: (1 + 2) / 2 = 1.5.
    EXPECT_FLOAT_EQ(bar->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 1.5f);
    // The qualified call skips the override, showing that the node itself holds the averaged scale
    // too.
    EXPECT_FLOAT_EQ(bar->Node::getScaleY(), 1.5f);
    SplineAnchor* handle = bar->getAnchorList()[0];
    handle->setRotation(30);
    // Both overloads of setScale are tried, since either one could let a scale through.
    handle->setScale(2.0f, 3.0f);
    handle->setScale(4.0f);
    EXPECT_FLOAT_EQ(handle->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(handle->Node::getScaleX(), 1.0f);
    EXPECT_EQ(handle->getParentSpline(), bar);
    EXPECT_EQ(handle->getType(), object::SPLINE_ANCHOR);
    // A handle has no entry of its own; its position is saved as an anchor of the bar.
    EXPECT_EQ(entryOf(handle), "");
}

TEST_F(SplineTest, RedrawsOnlyWhenMarkedDirty)
{
    Spline* bar = Spline::create(false, false);
    scene->addChild(bar);
    EXPECT_FALSE(bar->isDirty());
    bar->getAnchorList()[1]->setPosition(300, 0);
    frames(1);
    EXPECT_FALSE(bar->isDirty());
    // The request lasts for one redraw: the next frame must clear it, or the bar would be redrawn
    // on every frame.
    bar->enableDirtyFlag();
    frames(1);
    EXPECT_FALSE(bar->isDirty());
}

TEST_F(SplineTest, EntryBuildsTheBodyBeforeTheScaleAndRoundsTheScaleUp)
{
    rapidjson::Document once = parseEntry(barEntry(1.0f));
    rapidjson::Document twice = parseEntry(barEntry(2.0f));
    Spline* single = Spline::create(once);
    Spline* doubled = Spline::create(twice);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(doubled, nullptr);
    EXPECT_FLOAT_EQ(doubled->getScaleX(), 2.0f);
    ASSERT_NE(doubled->getPhysicsBody(), nullptr);
    EXPECT_FALSE(doubled->getPhysicsBody()->isDynamic());
    // Equal moments at scales 1 and 2 show that the shapes were made at scale 1 and that scaling
    // afterwards left the moment alone. Applying the scale first would change it.
    EXPECT_FLOAT_EQ(doubled->getPhysicsBody()->getMoment(), single->getPhysicsBody()->getMoment());
    // 20 quads and the two end circles.
    EXPECT_GE(single->getPhysicsBody()->getShapes().size(), 22u);
    EXPECT_TRUE(single->getRoundFlag());

    // Rounding to the nearest hundredth would save 1.23; rounding up gives 1.24.
    single->setScale(1.234f, 1.234f);
    EXPECT_EQ(entryOf(single),
              R"({"type":27,"position":[300,200],"scale":[1.24,1.24],"rotation":0,)"
              R"("anchor1":[-185,115],"anchor2":[215,115],"roundFlag":true,"dynamicFlag":false})");
    // One zero is enough to refuse the entry, although the mean of [0,1] would be a positive 0.5.
    for (const char* bad : {R"({"type":27,"scale":[0,1]})", R"({"type":27,"scale":[-1,-1]})"}) {
        rapidjson::Document entry = parseEntry(bad);
        EXPECT_EQ(Spline::create(entry), nullptr) << bad;
    }
}

TEST_F(SplineTest, TrianglesFromAQuadAreClockwiseAroundThePoint)
{
    // The triangle stands on the last side, from (10, 0) to (0, 0), with the given point as its
    // tip.
    const Spline::Quad quad {platform::Vec2 {0, 10}, platform::Vec2 {10, 10}, platform::Vec2 {10, 0},
                             platform::Vec2 {0, 0}};
    struct Case {
        platform::Vec2 point;
        bool made;
    };
    // Points on either side of the base make a triangle, but (5, 0) lies on it and would give one
    // without area.
    for (const Case& c : {Case {{5, 5}, true}, Case {{5, -5}, true}, Case {{5, 0}, false}}) {
        platform::PhysicsShapePolygon* triangle = Spline::generateTrianglePhysics(quad, c.point, OBJECT_MATERIAL);
        EXPECT_EQ(triangle != nullptr, c.made) << c.point.y;
        if (triangle != nullptr) {
            // Base 10 and height 5 on both sides: 10 * 5 / 2 = 25.
            EXPECT_NEAR(triangle->getArea(), 25.0f, 1e-3f);
        }
    }
    // Its last side is vertical: no line to stand a triangle on.
    const Spline::Quad vertical {platform::Vec2 {0, 0}, platform::Vec2 {0, 10}, platform::Vec2 {5, 10},
                                 platform::Vec2 {5, 0}};
    // The point lies 3 units away from that side, so the null comes from the side's direction and
    // not from a flat triangle.
    EXPECT_EQ(Spline::generateTrianglePhysics(vertical, {2, 5}, OBJECT_MATERIAL), nullptr);
}

TEST_F(SplineTest, SharplyBentQuadsSplitIntoTrianglesInsteadOfTheirHull)
{
    // Handles placed so that one quad of the curve's inner side bends the wrong way.
    rapidjson::Document entry =
        parseEntry(R"({"type":27,"position":[300,200],"scale":[1,1],"anchor1":[40,200],"anchor2":[70,0]})");
    // The entry has no roundFlag, so no end circles join the count below: 20 quads and one extra
    // triangle make 21 shapes.
    Spline* bar = Spline::create(entry);
    ASSERT_NE(bar, nullptr);
    platform::PhysicsBody* body = bar->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    // One shape per quad plus the second triangle of the split one; the hull would have
    // stood in for that quad alone.
    EXPECT_EQ(body->getShapes().size(), static_cast<std::size_t>(Spline::QUAD_COUNT) + 1);
    // Splitting must not leave a flat or wrongly wound piece, which would show as an area of zero
    // or less.
    for (platform::PhysicsShape* shape : body->getShapes()) {
        EXPECT_GT(shape->getArea(), 0.0f);
    }
    EXPECT_GT(body->getMoment(), 0.0f);
}

} // namespace
