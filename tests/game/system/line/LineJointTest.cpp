/*
 * Checks how one point of a line shapes the two segments that meet there. The first set of
 * vertices and texture coordinates closes the incoming segment, the second opens the outgoing one,
 * and in both index 0 is the left side and index 1 the right. Which neighbours are set decides the
 * corner form and the part of the texture, while the index picks the colour.
 */
#include "game/system/line/LineJoint.h"
#include "pen/Pen.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A joint at `point` with both neighbours set, as a line builds it.
LineJoint middleJoint(const Pen& pen, const Vec2& previous, const Vec2& point, const Vec2& next)
{
    // The pen is passed by address, so callers keep it in a local that outlives the joint.
    LineJoint joint(&pen, point, 1);
    joint.setNextJoint(next);
    joint.setPrevJoint(previous);
    return joint;
}

TEST(LineJointTest, RightAngleTurnSharesTheMitrePoints)
{
    const Pen pen;
    const LineJoint joint = middleJoint(pen, Vec2(-50, 0), Vec2(0, 0), Vec2(0, 50));
    // Only the size matters here; the sign depends on the side of the turn.
    EXPECT_NEAR(std::abs(joint.calcTangentForTilt()), 1.0f, 1e-5f);
    for (std::size_t side = 0; side < 2; ++side) {
        expectNear(joint.getVertices1()[side], joint.getVertices2()[side], "both segments share the mitre");
    }
    // With half the width at 8, the left edge of the incoming segment is y = 8 and that of the
    // outgoing one is x = -8. They cross at (-8, 8), and the right edges cross at (8, -8).
    expectNear(joint.getVertices1()[0], Vec2(-8, 8), "inner (left) corner");
    expectNear(joint.getVertices1()[1], Vec2(8, -8), "outer (right) corner");
}

TEST(LineJointTest, HairpinAndStraightJointsEndSquareToEachSegment)
{
    const Pen pen;
    const LineJoint hairpin = middleJoint(pen, Vec2(-50, 0), Vec2(0, 0), Vec2(-50, 5));
    EXPECT_EQ(hairpin.calcTangentForTilt(), 0.0f);
    expectNear(hairpin.getVertices1()[0], Vec2(0, 8), "incoming ends square to +x");
    expectNear(hairpin.getVertices1()[1], Vec2(0, -8), "incoming right side");
    // The outgoing segment heads almost straight back: its left lies near -y.
    EXPECT_LT(hairpin.getVertices2()[0].y, -7.0f);
    // Heading along (-50, 5), left is (-5, -50) scaled to length 8, about (-0.8, -7.96), and right
    // is its opposite. The sides therefore swap in y against the incoming segment.
    EXPECT_GT(hairpin.getVertices2()[1].y, 7.0f);

    const LineJoint straight = middleJoint(pen, Vec2(-50, 0), Vec2(0, 0), Vec2(50, 0));
    EXPECT_EQ(straight.calcTangentForTilt(), 0.0f);
    expectNear(straight.getVertices1()[0], Vec2(0, 8), "straight left");
    expectNear(straight.getVertices2()[0], Vec2(0, 8), "straight left, outgoing");
}

TEST(LineJointTest, TextureQuartersByPlaceInTheLine)
{
    const Pen pen;
    struct Case {
        const char* name;
        bool previous;
        bool next;
        float incomingU;
        float outgoingU;
    };
    // incomingU is where the arriving segment ends in the texture, outgoingU where the leaving one
    // starts. A first segment thus runs from 0 to 0.5, an inner one from 0.25 to 0.5, a last one
    // from 0.25 to 0.75, and a lone dot from 0.75 to 1.
    const Case cases[] = {
        {"lone point", false, false, 0.75f, 1.0f},
        {"first", false, true, 0.0f, 0.0f},
        {"last", true, false, 0.75f, 0.75f},
        {"middle", true, true, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        // The index is 0 in all cases, even for "last", so the place in the line must come from
        // the neighbours that are set.
        LineJoint joint(&pen, Vec2(0, 0), 0);
        if (c.previous) {
            joint.setPrevJoint(Vec2(-30, 0));
        }
        if (c.next) {
            joint.setNextJoint(Vec2(30, 0));
        }
        EXPECT_EQ(joint.hasPrev(), c.previous) << c.name;
        EXPECT_EQ(joint.hasNext(), c.next) << c.name;
        for (std::size_t side = 0; side < 2; ++side) {
            const float v = side == 0 ? 1.0f : 0.0f;
            EXPECT_EQ(joint.getUV1()[side], Vec2(c.incomingU, v)) << c.name << " side " << side;
            EXPECT_EQ(joint.getUV2()[side], Vec2(c.outgoingU, v)) << c.name << " side " << side;
        }
    }
}

TEST(LineJointTest, ColoursCycleThroughThePen)
{
    const Pen pencil;
    // The plain pen shows the same grey at a high index.
    EXPECT_EQ(LineJoint(&pencil, Vec2(), 5).getColor(), platform::Color4F(0.47f, 0.47f, 0.47f, 1.0f));

    const platform::Color4F red(1, 0, 0, 1);
    const platform::Color4F green(0, 1, 0, 1);
    const platform::Color4F blue(0, 0, 1, 1);
    const Pen rainbow(7, 12.0f, "rainbow", 2, {red, green, blue}, platform::PhysicsMaterial(1, 0, 0), "x.png");
    // The index wraps around the pen's three colours: index 3 is red again, since 3 % 3 = 0, and
    // so is index 6.
    const platform::Color4F expected[] = {red, green, blue, red, green, blue, red};
    for (std::uint32_t index = 0; index < 7; ++index) {
        EXPECT_EQ(LineJoint(&rainbow, Vec2(), index).getColor(), expected[index]) << index;
    }
}

} // namespace
