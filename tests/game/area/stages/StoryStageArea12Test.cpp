/*
 * Sets out what the twelve stages at area index 11 should contain and passes that table to the
 * shared fixture's check. A row gives the area, the stage within it, the two balls' starting
 * points with blue first, and the things in the stage. For the curved stages, P() and arc() work
 * out points on a circle, with angles in degrees counter-clockwise from the right. Lines, fill
 * boxes and fill lines are then all placed from those points, so a change of centre or radius has
 * to go through them. Comments count stages across areas: row 6 is 11 * 12 + 6 + 1 = 139.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/area/stages/Area12.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace story_stage_lines;

namespace {

// Counted from zero, like the stage numbers in the rows, so 11 goes with the 12 in the test's
// name.
constexpr int AREA = 11;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const platform::Color3B PALE_GREY(168, 169, 169);
const float W = 1136.0f;
const float H = 640.0f;

Thing line(const std::vector<Vec2>& points)
{
    return boldLine(points);
}

// The bowl of stages 140, 142 and 143 with its fill boxes standing on base.
std::vector<Thing> bowl(float base)
{
    const Vec2 C(668, 740);
    const std::vector<Vec2> surface = arc(C, 568, 210, 290);
    // The arc begins at its higher, left end: 210 degrees gives about (176, 456) and 290 degrees
    // about (862, 206). The lines and boxes below rely on front() and back() being in that order.
    const Vec2 upper = surface.front();
    const Vec2 lower = surface.back();
    // 200 to the left of the upper end is about x -24, so the flat run and the upright under it
    // start just off the left edge.
    const Vec2 run(upper.x - 200, upper.y);
    // A bare braced list cannot be an operand of +, so the vector type is written out wherever
    // lists are joined. The inner fill box has base taken off its height, which keeps its top at
    // the arc's lowest point, 740 - 568 = 172; with base 60 it is 112 high. The outer box keeps
    // its full height, so a higher base lifts its top too.
    return std::vector<Thing> {line(std::vector<Vec2> {run} + surface),
                               line({{run.x, run.y - 1000}, run}),
                               line({{lower.x, lower.y - 1000}, lower}),
                               painted(84),
                               fillBox(0, base, upper.x, upper.y),
                               fillBox(upper.x, base, lower.x - upper.x, P(C, 568, 270).y - base)} +
        fillLines(C, 568, 210, 290, 5);
}

const std::vector<StageLines>& area12Lines()
{
    const float sixth = W / 6;
    const float R139 = H * 2 / 3;
    const Vec2 L139(468, 520);
    const Vec2 R139C(668, 520);
    // The left ramp falls from 190 to 260 degrees and the right one climbs from 280 to 350, so
    // a260 and a280 are the low ends that face each other, at about x 394 and x 742.
    const Vec2 a190 = P(L139, R139, 190);
    const Vec2 a260 = P(L139, R139, 260);
    const Vec2 a280 = P(R139C, R139, 280);
    const Vec2 a350 = P(R139C, R139, 350);
    const float R141 = H / 3 + 100;
    const Vec2 C141(668, 320);
    const Vec2 a300 = P(C141, R141, 300);
    const Vec2 a360 = P(C141, R141, 360);
    const Vec2 L144(448, 400);
    const Vec2 R144(688, 540);
    const Vec2 a180 = P(L144, R141, 180);
    const Vec2 l270 = P(L144, R141, 270);
    const Vec2 r270 = P(R144, R141, 270);
    const Vec2 a330 = P(R144, R141, 330);
    const Vec2 g(W / 3 + 20, H * 2 / 3);
    // A square grid of weights 80 apart about g, which is roughly (399, 427), with the middle one
    // first. Row 10 starts its two balls 160 out along a diagonal, one grid step beyond the corner
    // weights.
    std::vector<Thing> nine;
    for (const Vec2& offset :
         std::vector<Vec2> {{0, 0}, {0, 80}, {-80, 0}, {80, 0}, {0, -80}, {-80, 80}, {80, 80}, {-80, -80}, {80, -80}}) {
        nine.push_back(weight(g.x + offset.x, g.y + offset.y, 20, 1000, MOVABLE_BYTES));
    }
    // The right ramps' inner boxes stand against the outer boxes' reported left sides.
    const float outer139Left = W - (W - a350.x + 1);
    // A box reports one more than the width asked of it, hence the + 1. With a330.x at about
    // 959.35 the outer box begins at 958.35. Row 11 takes the inner box's reported width, 272.35,
    // off that and arrives at 686, which is 2 left of r270.x. Row 6 does the same with
    // outer139Left.
    const float outer144Left = W - (W - a330.x + 1);
    // Being static, the table is built on the first call and the returned reference stays valid
    // afterwards. In row 3 boldLineAt puts the mean of the points, (-10, 240), at (568, 310), so
    // the frame spans x 528 to 628 and y 70 to 470. Adding or repeating a point there moves the
    // whole figure.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {284, 80},
         {852, 100},
         {floorWall(), tinted(movable(line({{772, 301}, {772, 66}, {932, 66}, {932, 301}})), MOVABLE_BYTES)}},
        {AREA,
         1,
         {sixth, H * 2 / 3},
         {5 * sixth, H * 2 / 3},
         {movable(line({{sixth - 80, H * 2 / 3 + 70},
                        {sixth - 80, H * 2 / 3 - 150},
                        {sixth + 80, H * 2 / 3 - 150},
                        {sixth + 80, H * 2 / 3 + 70}})),
          movable(line({{5 * sixth - 80, H * 2 / 3 + 70},
                        {5 * sixth - 80, H * 2 / 3 - 150},
                        {5 * sixth + 80, H * 2 / 3 - 150},
                        {5 * sixth + 80, H * 2 / 3 + 70}})),
          floorWall()}},
        {AREA,
         2,
         {284, 250},
         {892, 250},
         {movable(line({{777, 370},
                        {777, 170},
                        {852, 170},
                        {852, 470},
                        {852, 170},
                        {927, 170},
                        {927, 370},
                        {927, 170},
                        {852, 170},
                        {852, 70},
                        {802, 70},
                        {902, 70}})),
          floorWall()}},
        // The repeated closing point puts the frame's middle at x 578.
        {AREA,
         3,
         {168, 92},
         {968, 92},
         {floorWall(),
          tinted(movable(boldLineAt({{-50, 400}, {-50, 0}, {50, 0}, {50, 400}, {-50, 400}}, {568, 310})),
                 MOVABLE_BYTES)}},
        {AREA,
         4,
         {568, H * 2 / 3 + 20},
         {768, 80},
         {floorWall(), movable(boldLineAt(arc({0, 0}, W / 3, 220, 320), {568, 320}))}},
        {AREA,
         5,
         {284, 80},
         {852, 80},
         {floorWall(), dynamicThing(line({{sixth, 69}, {sixth, 229}, {2 * sixth, 229}, {2 * sixth, 69}})),
          dynamicThing(line({{4 * sixth, 69}, {4 * sixth, 229}, {5 * sixth, 229}, {5 * sixth, 69}}))}},
        {AREA,
         6,
         {154, 440},
         {952, 520},
         std::vector<Thing> {line(std::vector<Vec2> {{a190.x - 200, a190.y}} + arc(L139, R139, 190, 260)),
                             line({{a190.x - 200, a190.y - 1000}, {a190.x - 200, a190.y}}),
                             line({{a260.x, a260.y - 1000}, a260}), painted(74), fillBox(0, 0, a190.x, a190.y),
                             fillBox(a190.x, 0, a260.x - a190.x, a260.y)} +
             fillLines(L139, R139, 190, 260, 5) +
             std::vector<Thing> {line(arc(R139C, R139, 280, 350) + std::vector<Vec2> {{a350.x + 200, a350.y}}),
                                 line({{a280.x, a280.y - 1000}, a280}),
                                 line({{a350.x + 200, a350.y}, {a350.x + 200, a350.y - 1000}}), painted(74),
                                 edgeFillBox(W - a350.x, a350.y),
                                 fillBox(outer139Left - (a350.x - a280.x + 1), 0, a350.x - a280.x, a280.y)} +
             fillLines(R139C, R139, 280, 350, 5) + std::vector<Thing> {noDraw(568, 320, W / 3 - 200, H)}},
        // The outer fill box stands on the floor's top with the full height of the upper end.
        {AREA,
         7,
         {sixth + 50, 490},
         {W - 101.0f / 2, 310},
         bowl(60) +
             std::vector<Thing> {box(W - 101.0f / 2, 290 - 21.0f / 2, 100, 20), floorWall(), noDraw(568, 465, W, 350)}},
        {AREA,
         8,
         {384, 320},
         {912, 540},
         std::vector<Thing> {line(arc(C141, R141, 300, 360) + std::vector<Vec2> {{a360.x + 500, a360.y}}),
                             line({{a300.x, a300.y - 1000}, a300}), line({{a360.x, a360.y - 1000}, a360}),
                             painted(65, 0), edgeFillBox(W - a360.x, a360.y),
                             fillBox(a300.x, 0, a360.x - a300.x, a300.y)} +
             fillLines(C141, R141, 300, 360, 5) +
             std::vector<Thing> {weight(852, 480, 70, 5000, PALE_GREY), box(284, 20.5f, 568, 40),
                                 noDraw(568, 540, W, 200)}},
        {AREA, 9, {318, 470}, {518, 270}, bowl(0) + std::vector<Thing> {weight(418, 370, 20, 1000, MOVABLE_BYTES)}},
        {AREA, 10, {g.x - 160, g.y + 160}, {g.x + 160, g.y - 160}, bowl(0) + nine},
        {AREA,
         11,
         {414, 160},
         {976, 480},
         std::vector<Thing> {
             line(std::vector<Vec2> {{0, 400}} + arc(L144, R141, 180, 270) + std::vector<Vec2> {{448, 0}}),
             painted(94, 0), fillBox(0, 0, a180.x, a180.y), fillBox(a180.x, 0, l270.x - a180.x, l270.y)} +
             fillLines(L144, R141, 180, 270, 5) +
             std::vector<Thing> {line(std::vector<Vec2> {{688, 0}} + arc(R144, R141, 270, 330) +
                                      std::vector<Vec2> {{W, a330.y}, {W, 0}}),
                                 painted(65, 0), edgeFillBox(W - a330.x, a330.y),
                                 fillBox(outer144Left - (a330.x - r270.x + 1), 0, a330.x - r270.x, r270.y)} +
             fillLines(R144, R141, 270, 330, 5) + std::vector<Thing> {weight(852, 480, 70, 5000, MOVABLE_BYTES)}},
    };
    return lines;
}

// Adds nothing to the shared fixture but gives this area a suite name of its own, as GoogleTest
// allows just one fixture class per suite name.
class StoryStageArea12Test : public StoryStageFixture {};

TEST_F(StoryStageArea12Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area12Lines());
}

} // namespace
