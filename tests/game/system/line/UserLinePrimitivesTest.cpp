/*
 * Checks the four corners createLineVertices gives for one piece of a stroke, across the end
 * points, neighbours and lengthening that change its shape. Expected corners are written out by
 * hand and compared by index, so for a band their order counts too: left and right of the start,
 * then left and right of the end. The cases run from plain bands through collapsed and
 * single-point input to a mitred joint, and end with a call that has nothing to draw.
 */
#include "tests/game/system/LineTestSupport.h"

#include "game/system/line/UserLinePrimitives.h"

#include <gtest/gtest.h>

#include <string>

using platform::Vec2;

namespace {

void expectCorners(const UserLinePrimitives::Quad& quad, const UserLinePrimitives::Quad& expected,
                   const std::string& name)
{
    for (std::size_t i = 0; i < quad.size(); ++i) {
        EXPECT_NEAR(quad[i].x, expected[i].x, 1e-4f) << name << " corner " << i;
        EXPECT_NEAR(quad[i].y, expected[i].y, 1e-4f) << name << " corner " << i;
    }
}

TEST(UserLinePrimitivesTest, PlainAndExtendedBands)
{
    const UserLinePrimitives& primitives = UserLinePrimitives::getInstance();
    const Vec2 from(0, 0);
    const Vec2 to(100, 0);
    expectCorners(primitives.createLineVertices(16, &from, &to, nullptr, nullptr, false),
                  {Vec2(0, 8), Vec2(0, -8), Vec2(100, 8), Vec2(100, -8)}, "plain");
    // The last argument lengthens both free ends by half the width: 16 / 2 = 8, so x runs from -8
    // to 108.
    expectCorners(primitives.createLineVertices(16, &from, &to, nullptr, nullptr, true),
                  {Vec2(-8, 8), Vec2(-8, -8), Vec2(108, 8), Vec2(108, -8)}, "extended");

    // Upwards: left of the direction of travel is -x.
    const Vec2 up(0, 50);
    expectCorners(primitives.createLineVertices(10, &from, &up, nullptr, nullptr, false),
                  {Vec2(-5, 0), Vec2(5, 0), Vec2(-5, 50), Vec2(5, 50)}, "upwards");
}

TEST(UserLinePrimitivesTest, DegenerateSegmentsAndSinglePoints)
{
    const UserLinePrimitives& primitives = UserLinePrimitives::getInstance();
    const Vec2 p(10, 20);
    // Equal points give no direction, so the result is a vertical edge of full width at p.
    // Lengthening is asked for but x stays at 10.
    expectCorners(primitives.createLineVertices(16, &p, &p, nullptr, nullptr, true),
                  {Vec2(10, 28), Vec2(10, 12), Vec2(10, 28), Vec2(10, 12)}, "zero length");
    // A lone point gives a square of half the width around it, 10 ± 8 by 20 ± 8. The lower corner
    // of each pair comes first here, unlike in a band running along +x.
    const UserLinePrimitives::Quad square {Vec2(2, 12), Vec2(2, 28), Vec2(18, 12), Vec2(18, 28)};
    expectCorners(primitives.createLineVertices(16, nullptr, &p, nullptr, nullptr, false), square, "only to");
    expectCorners(primitives.createLineVertices(16, &p, nullptr, nullptr, nullptr, false), square, "only from");
}

TEST(UserLinePrimitivesTest, NeighboursMitreTheEnds)
{
    const UserLinePrimitives& primitives = UserLinePrimitives::getInstance();
    const Vec2 from(0, 0);
    const Vec2 to(100, 0);
    const Vec2 nextUp(100, 100);
    // A left turn at `to`: the left corner moves back by h, the right one forward.
    const UserLinePrimitives::Quad quad = primitives.createLineVertices(16, &from, &to, nullptr, &nextUp, true);
    expectCorners(quad, {Vec2(-8, 8), Vec2(-8, -8), Vec2(92, 8), Vec2(108, -8)}, "mitred end");
}

TEST(UserLinePrimitivesTest, NoPointsReportsAndGivesZeros)
{
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    // Earlier reports have to go, or the last check could pass on one of them.
    platform::AndroidLog::getInstance().clear();
    const UserLinePrimitives::Quad quad =
        UserLinePrimitives::getInstance().createLineVertices(16, nullptr, nullptr, nullptr, nullptr, false);
    for (const Vec2& corner : quad) {
        EXPECT_EQ(corner, Vec2(0, 0));
    }
    EXPECT_TRUE(assertionReported("createLineVertices"));
}

} // namespace
