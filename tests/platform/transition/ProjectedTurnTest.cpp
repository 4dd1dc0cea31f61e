/*
 * Turns points of a plane about an axis and checks where they appear in perspective. The angle and
 * zoom are state of the turn object, so they are set before apply maps a point.
 */
#include "platform/transition/ProjectedTurn.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

constexpr float HALF_PI = 1.57079632679f;
const Vec2 CENTRE(500.0f, 300.0f);

void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST(ProjectedTurn, FlatAtZeroAndEdgeOnAtAQuarterTurn)
{
    ProjectedTurn vertical(CENTRE, Vec2(0.0f, 1.0f), CENTRE, 2000.0f);
    for (const Vec2& point : {Vec2(0, 0), Vec2(1000, 600), Vec2(123, 456)}) {
        vertical.setAngle(0.0f);
        expectNear(vertical.apply(point), point);
        // Edge-on, every point lies on the axis line, seen from the eye in front of it.
        vertical.setAngle(HALF_PI);
        Vec2 edgeOn = vertical.apply(point);
        // Only x is fixed here, since perspective still shifts y according to the point's depth.
        EXPECT_NEAR(edgeOn.x, CENTRE.x, 1e-2f);
    }
    // Points on the axis never move.
    vertical.setAngle(0.7f);
    expectNear(vertical.apply(Vec2(CENTRE.x, 20.0f)), Vec2(CENTRE.x, 20.0f));
}

TEST(ProjectedTurn, ThePositiveAngleLiftsTheLeftSideTowardsTheEye)
{
    struct Case {
        const char* name;
        Vec2 axis;
        Vec2 leftOfAxis;
        Vec2 rightOfAxis;
    };
    // Both points of a case lie equally far from the axis, 200 units or about 212 on the diagonal,
    // so a difference after the turn comes from perspective alone.
    const Case cases[] = {
        {"vertical axis", Vec2(0, 1), CENTRE + Vec2(-200, 0), CENTRE + Vec2(200, 0)},
        {"horizontal axis", Vec2(1, 0), CENTRE + Vec2(0, 200), CENTRE + Vec2(0, -200)},
        {"diagonal axis", Vec2(1, 1), CENTRE + Vec2(-150, 150), CENTRE + Vec2(150, -150)},
    };
    for (const Case& turnCase : cases) {
        SCOPED_TRACE(turnCase.name);
        ProjectedTurn turn(CENTRE, turnCase.axis, CENTRE, 2000.0f);
        turn.setAngle(0.5f);
        float lifted = (turn.apply(turnCase.leftOfAxis) - CENTRE).length();
        float sunk = (turn.apply(turnCase.rightOfAxis) - CENTRE).length();
        EXPECT_GT(lifted, sunk) << "nearer the eye looks bigger";
        // Without perspective, a point 200 away would appear at 200 * cos(0.5), about 175.5. Being
        // farther from the eye must bring it closer still.
        EXPECT_LT(sunk, (turnCase.rightOfAxis - CENTRE).length() * std::cos(0.5f) + 1e-2f)
            << "farther than the turned point without perspective";
    }
}

TEST(ProjectedTurn, ZoomScalesAboutTheEyePoint)
{
    ProjectedTurn turn(CENTRE, Vec2(0.0f, 1.0f), CENTRE, 2000.0f);
    turn.setZoom(0.5f);
    // No angle was set, so this also relies on a new turn being flat.
    expectNear(turn.apply(CENTRE + Vec2(200, -100)), CENTRE + Vec2(100, -50));
}

} // namespace
