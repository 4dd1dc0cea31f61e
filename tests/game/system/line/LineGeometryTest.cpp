/*
 * Pins down the plane geometry behind drawn lines: where segments meet, how far a corner is
 * mitred, and how four points are put into clockwise order. Much of it concerns the borders, where
 * the input is parallel, of no length, nearly reversed or too small to divide by, and each of
 * these has a fixed answer.
 */
#include "game/system/line/LineGeometry.h"
#include "game/system/VectorUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using platform::Vec2;

namespace {

TEST(LineGeometryTest, SegmentsMeetWithinTheToleranceAndNeverWhenParallel)
{
    struct Case {
        const char* name;
        // Each segment is a start and a direction, not two end points: p to p + r and q to q + s.
        // In the first case the second segment runs from (0, 10) to (10, 0).
        Vec2 p, r, q, s;
        bool meet;
    };
    // The first segment of the tolerance cases has length 1, so crossing at x = 1.000005
    // overshoots by 5e-6 and still counts, while 1.0001 overshoots by 1e-4 and does not.
    const Case cases[] = {
        {"crossing in the middle", {0, 0}, {10, 10}, {0, 10}, {10, -10}, true},
        {"touching at an end", {0, 0}, {10, 0}, {10, -5}, {0, 10}, true},
        {"end just within 1e-5", {0, 0}, {1, 0}, {1.000005f, -1}, {0, 2}, true},
        {"end beyond the tolerance", {0, 0}, {1, 0}, {1.0001f, -1}, {0, 2}, false},
        {"apart", {0, 0}, {10, 0}, {0, 5}, {10, 1}, false},
        {"parallel and overlapping", {0, 0}, {10, 0}, {5, 0}, {10, 0}, false},
        {"degenerate", {0, 0}, {0, 0}, {0, 0}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        // A recognisable start value, so that a write on failure would be noticed.
        Vec2 point(-1, -1);
        EXPECT_EQ(LineGeometry::intersectSegments(c.p, c.r, c.q, c.s, &point), c.meet) << c.name;
        if (!c.meet) {
            EXPECT_EQ(point, Vec2(-1, -1)) << c.name << ": the output is left alone";
        }
    }
    Vec2 point;
    ASSERT_TRUE(LineGeometry::intersectSegments({0, 0}, {10, 10}, {0, 10}, {10, -10}, &point));
    EXPECT_NEAR(point.x, 5.0f, 1e-5f);
    EXPECT_NEAR(point.y, 5.0f, 1e-5f);
}

TEST(LineGeometryTest, TiltTangentOfRightAnglesHairpinsAndStraights)
{
    const Vec2 at(0, 0);
    const Vec2 left(0, 10);
    const Vec2 right(0, -10);
    const Vec2 ahead(10, 0);
    const Vec2 sharp(-10, 1);
    // Arriving along +x: the arm back points to -x.
    const Vec2 back(-10, 0);
    // The sign gives the side, -1 for a left turn and 1 for a right one. The size is tan 45
    // degrees, from half the right angle between the arms.
    EXPECT_NEAR(LineGeometry::calcTiltTangent(back, at, &left), -1.0f, 1e-5f);
    EXPECT_NEAR(LineGeometry::calcTiltTangent(back, at, &right), 1.0f, 1e-5f);
    EXPECT_EQ(LineGeometry::calcTiltTangent(back, at, &sharp), 0.0f) << "hairpins get no mitre";
    // A null next point stands for the end of the line, where there is no corner to mitre.
    EXPECT_EQ(LineGeometry::calcTiltTangent(back, at, nullptr), 0.0f);
    // A straight line: the arms are opposite, the bisector vanishes and tan(-pi) is tiny.
    EXPECT_EQ(LineGeometry::calcTiltTangent(back, at, &ahead), 0.0f);
}

TEST(LineGeometryTest, QuadsComeOutClockwiseAndUncrossed)
{
    const std::array<Vec2, 4> clockwise {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)};
    struct Case {
        const char* name;
        std::array<Vec2, 4> quad;
    };
    const Case cases[] = {
        {"already clockwise", clockwise},
        {"counter-clockwise", {Vec2(10, 0), Vec2(10, 10), Vec2(0, 10), Vec2(0, 0)}},
        {"crossed", {Vec2(0, 0), Vec2(10, 10), Vec2(0, 10), Vec2(10, 0)}},
    };
    for (const Case& c : cases) {
        std::array<Vec2, 4> quad = c.quad;
        LineGeometry::orderQuadClockwise(quad);
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 edge = quad[(i + 1) % 4] - quad[i];
            const Vec2 nextEdge = quad[(i + 2) % 4] - quad[(i + 1) % 4];
            // The cross product must be negative at every corner, as for edges (0, 10) and (10,
            // 0): 0 * 0 - 10 * 10 = -100. A crossed quad fails because its corners have mixed
            // signs.
            EXPECT_LT(VectorUtil::cross(edge, nextEdge), 0.0f) << c.name << " at corner " << i;
        }
    }
}

TEST(LineGeometryTest, NormalizeLeavesNearZeroVectorsAlone)
{
    const Vec2 unit = VectorUtil::normalize(Vec2(3, 4));
    EXPECT_NEAR(unit.x, 0.6f, 1e-6f);
    EXPECT_NEAR(unit.y, 0.8f, 1e-6f);
    EXPECT_EQ(VectorUtil::normalize(Vec2(0, 0)), Vec2(0, 0));
    // Its square underflows to zero in float, so dividing by the computed length would not give a
    // unit vector.
    const Vec2 tiny(1e-38f, 0);
    EXPECT_EQ(VectorUtil::normalize(tiny), tiny);
    EXPECT_EQ(VectorUtil::cross(Vec2(1, 2), Vec2(3, 4)), -2.0f);
    EXPECT_EQ(VectorUtil::dot(Vec2(1, 2), Vec2(3, 4)), 11.0f);
}

} // namespace
