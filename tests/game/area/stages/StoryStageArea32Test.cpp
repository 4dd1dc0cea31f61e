/*
 * Checks the twelve stages at area index 31 against a table of expected layouts. Cups, a room with
 * a gap in its floor and a pair of mounds come from shared builders, so stages with the same
 * scenery differ in little more than their no-draw areas. A single test passes the table on, which
 * means that a change to a builder alters the expectation of every stage using it.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 31;
const float W = 1136.0f;
const float H = 640.0f;

Thing cup(float x0, float x1, float y0, float y1)
{
    // The path runs down, across and up again, which leaves the top open.
    return movable(boldLine({{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}}));
}

// The cup on a box of that reported height centred at (x, y).
Thing cupOn(float x, float y, float reportedHeight)
{
    // The floor of the cup lies 5 above the box's reported top. For stage 0, with a box at 376.67
    // and a reported height of 41, that is 376.67 + 20.5 + 5 = 402.17.
    const float y0 = y + reportedHeight / 2 + 5;
    return cup(x - W / 12, x + W / 12, y0, y0 + H / 4);
}

Thing room()
{
    // The floor is drawn from the right and stops at W / 3 + 150, so a gap 150 wide remains at the
    // lower left, from 378.67 to 528.67. The blue ball starts inside and the pink one above the
    // roof.
    return boldLine(
        {{W / 3, H / 3}, {W / 3, H * 2 / 3}, {W * 2 / 3, H * 2 / 3}, {W * 2 / 3, H / 3}, {W / 3 + 150, H / 3}});
}

std::vector<Thing> withMounds(std::vector<Thing> areas)
{
    // Each mound is flat at 320 for 227.2 from its side and then slopes to the ground, at 454.4 on
    // the left and 681.6 on the right. The balls start over the middle of the flat parts, at W /
    // 10 and W * 9 / 10.
    std::vector<Thing> things = {polygon({{0, 0}, {0, 320}, {W / 5, 320}, {W * 2 / 5, 0}}),
                                 polygon({{W * 3 / 5, 0}, {W * 4 / 5, 320}, {W, 320}, {W, 0}})};
    things.insert(things.end(), areas.begin(), areas.end());
    return things;
}

const std::vector<StageLines>& area32Lines()
{
    // 40 wider than a cup from cupOn, which measures W / 6, so a ledge extends 20 past it on both
    // sides.
    const float ledgeW = W / 6 + 40;
    // Rows 9 to 11 share mounds and balls. Stage 9 bars drawing between the flat tops, from 227.2
    // to 908.8; stage 10 bars the two outer strips instead, and stage 11 the upper half.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {284, H * 2 / 3},
         {852, H / 3 - 50},
         {box(284, H * 2 / 3 - 50, ledgeW, 40), box(852, H / 3 - 100, ledgeW, 40), cupOn(284, H * 2 / 3 - 50, 41),
          cupOn(852, H / 3 - 100, 41)}},
        {AREA,
         1,
         {284, 320},
         {852, 320},
         {cup(209, 359, 220, 420), box(284, 194.5f, 170, 40), cup(777, 927, 220, 420), box(852, 194.5f, 170, 40)}},
        {AREA,
         2,
         {284, (H / 3 + 1) + 50},
         {852, (H / 3 + 1) + 50},
         {box(284, (H / 3 + 1) / 2, ledgeW, H / 3), box(852, (H / 3 + 1) / 2, ledgeW, H / 3),
          cupOn(284, (H / 3 + 1) / 2, H / 3 + 1), cupOn(852, (H / 3 + 1) / 2, H / 3 + 1)}},
        {AREA, 3, {568, 320}, {568, 590}, {room(), noDraw(568, 480, W, 320)}},
        {AREA, 4, {568, 320}, {568, 590}, {room(), noDraw(284, 320, 568, H)}},
        {AREA,
         5,
         {524, 162},
         {612, 162},
         {box(568, 120, 300, 40), box(568, 460, 700, 40), box(438, 240, 40, 200), box(698, 240, 40, 200),
          box(238, 290, 40, 300), box(898, 290, 40, 300), noDraw(568, 310, 700, 340)}},
        {AREA,
         6,
         {180, ofHeight(0.7) + 42},
         {180, ofHeight(0.3) + 42},
         {box(180, ofHeight(0.7), 120, 40), box(W - 180, ofHeight(0.7), 120, 40), box(180, ofHeight(0.3), 120, 40),
          box(W - 180, ofHeight(0.3), 120, 40), laser(568, 320, W), switchAt(W - 180, ofHeight(0.7) + 38)}},
        {AREA,
         7,
         {ofWidth(0.73), ofHeight(0.65)},
         {568, ofHeight(0.05) + 42},
         {box(568, ofHeight(0.3), W / 2, 40), box(568, ofHeight(0.05), W / 4, 40),
          polygon({{324, ofHeight(0.3)}, {568, ofHeight(0.8)}, {812, ofHeight(0.3)}}), laser(568, ofHeight(0.2), W),
          switchAt(W / 4 + 34, ofHeight(0.3) + 38)}},
        {AREA,
         8,
         {ofWidth(0.1), 82},
         {ofWidth(0.85), 82},
         {box(568, ofHeight(0.2), 40, ofHeight(0.4)), box(568, H - ofHeight(0.2), 40, ofHeight(0.4)),
          box(W * 3 / 4, ofHeight(0.15), 40, ofHeight(0.3)), laser(W * 5 / 8, ofHeight(0.29), W / 4),
          switchAt(W * 3 / 4, ofHeight(0.3) + 16), noDraw(W * 3 / 4 + 6, 320, W / 2 + 50, H), floorWall()}},
        {AREA, 9, {W / 10, 342}, {W * 9 / 10, 342}, withMounds({noDraw(568, 320, W * 3 / 5, H)})},
        {AREA,
         10,
         {W / 10, 342},
         {W * 9 / 10, 342},
         withMounds({noDraw(W / 10, 320, W / 5, H), noDraw(W * 9 / 10, 320, W / 5, H)})},
        {AREA, 11, {W / 10, 342}, {W * 9 / 10, 342}, withMounds({noDraw(568, 480, W, 320)})},
    };
    return lines;
}

class StoryStageArea32Test : public StoryStageFixture {};

TEST_F(StoryStageArea32Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area32Lines());
}

} // namespace
