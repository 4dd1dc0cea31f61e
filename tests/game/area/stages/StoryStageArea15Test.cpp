/*
 * Describes the twelve stages at area index 14, many of them with belts, lasers, switches or heavy
 * weights, and checks the belts' speeds in a second test. Things are mostly given by their middle,
 * and their numbers depend on each other: a laser starts where its block ends and a ring of balls
 * leaves room for a player's ball. Changing one thing in a row therefore often means working out
 * its neighbours again.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 14;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

// Eight balls of radius 20 about the centre, in the order they are made.
std::vector<Thing> cluster(const Vec2& c, float s)
{
    std::vector<Thing> balls;
    // Four balls lie s away along the axes and four halfway between them, with the centre left
    // free for the blue or pink ball of the row. Neighbours are about 0.71 * s apart: 49.5 for s =
    // 70, more than the 40 that two radii take up. An s under about 57 would make them overlap.
    for (const Vec2& offset : {Vec2(0, s), Vec2(-s, 0), Vec2(s, 0), Vec2(0, -s), Vec2(-s / 2, s / 2),
                               Vec2(s / 2, s / 2), Vec2(-s / 2, -s / 2), Vec2(s / 2, -s / 2)}) {
        balls.push_back(weight(c.x + offset.x, c.y + offset.y, 20, 1000, MOVABLE_BYTES));
    }
    return balls;
}

// Hangs 100 down from y and is neither movable nor dynamic, so it stays where it is.
Thing peg(float x, float y)
{
    return boldLine({{x, y}, {x, y - 100}});
}

const std::vector<StageLines>& area15Lines()
{
    // In row 4 the block asked for 200 reports 201 and so ends at x 201. The laser covers the
    // rest, 1136 - 201 = 935, and its middle is 201 + 467.5 = 668.5. In rows 1 and 2 the 50000
    // weight starts at y 660, above the 640 of the screen, over the left end of the movable bar.
    // The bar's middle, x 852, is right above the support.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {160, 470},
         {976, 470},
         {peg(433, 590), peg(703, 590), peg(163, 370), peg(433, 370), peg(703, 370), peg(973, 370), peg(433, 150),
          peg(703, 150), peg(298, 490), peg(568, 490), peg(838, 490), peg(298, 270), peg(568, 270), peg(838, 270)}},
        {AREA,
         1,
         {200, 80},
         {1032, 180},
         {polygon({{832, 60}, {852, 100}, {872, 60}}), movable(boldLine({{652, 120}, {1052, 120}, {1052, 160}})),
          weight(672, 660, 60, 50000, MOVABLE_BYTES), noDraw(852, 320, 568, 640), floorWall()}},
        {AREA,
         2,
         {200, 80},
         {952, 380},
         std::vector<Thing> {circle(852, 80, 40), movable(boldLine({{602, 160}, {1102, 160}, {1102, 200}}))} +
             cluster({952, 380}, 70) +
             std::vector<Thing> {weight(672, 660, 60, 50000, MOVABLE_BYTES), noDraw(852, 320, 568, 640), floorWall()}},
        {AREA,
         3,
         {284, 420},
         {852, 420},
         {box(340.8f, 30, 681.6f, 60), box(908.8f, 340, 454.4f, 40), noDraw(795.2f, 320, 681.6f, 640)}},
        // The laser follows the block's reported width and its own reported height.
        {AREA,
         4,
         {268, 170},
         {868, 80},
         {floorWall(), box(100.5f, 320, 200, 50), laser(668.5f, 344, 935), box(568, 100.5f, 50, 200)}},
        {AREA,
         5,
         {355, 140},
         {120, 425},
         {floorWall(), leftWall(), rightWall(), laser(284, 340, 568), noDraw(568, 490, 1136, 300),
          belt(THIRD / 2 + 30, 370, THIRD), box(985.5f, 240, 300, 20), switchAt(985.5f, 260)}},
        {AREA,
         6,
         {932, 560},
         {100, 80},
         std::vector<Thing> {belt(568, 240, THIRD), belt(852, 400, THIRD), box((THIRD + 1) / 2, 25.5f, THIRD, 50)} +
             cluster({932, 560}, 80)},
        {AREA,
         7,
         {284, 640.0f * 2 / 3},
         {852, 80},
         std::vector<Thing> {floorWall()} + cluster({284, 640.0f * 2 / 3}, 100) +
             std::vector<Thing> {polygon({{0, 0}, {0, 320}, {568, 0}}, {0, 30})}},
        {AREA,
         8,
         {1136.0f / 6, 192},
         {748, 82},
         {box(384, 30.5f, 1018, 60), box(568, 160.5f, 40, 320), noDraw(852, 320, 568, 640)}},
        {AREA,
         9,
         {79, 375},
         {80, 80},
         {box(0, 30.5f, 618, 60), box(852, 30.5f, 568, 60), box(588, 480, 40, 520), noDraw(284, 320, 568, 640),
          belt(164, 320, 250), leftWall(), rightWall()}},
        {AREA,
         10,
         {284, 363},
         {284, 80},
         {laser(568, 220, 1136), box(234, 320, 468, 40), box(284, 30, 568, 60), box(1056, 220, 100, 40),
          switchAt(1056, 250), floorWall(), rightWall()}},
        {AREA,
         11,
         {518, 460},
         {568, 80},
         {laser(518, 220, 1036), box(568, 320, 200, 40), box(1036, 270, 200, 140), box(568, 30, 568, 60),
          switchAt(1036, 350), belt(134, 320, 268), noDraw(802, 320, 268, 640)}},
    };
    return lines;
}

// Without members of its own; it only gives both tests below their suite name.
class StoryStageArea15Test : public StoryStageFixture {};

TEST_F(StoryStageArea15Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area15Lines());
}

// The belts run at the speeds passed, the second direction backwards.
TEST_F(StoryStageArea15Test, BeltsRunAtTheirSpeeds)
{
    // One inner list per stage and one number per belt in it, so stage 6 with its two belts has
    // two entries. The four stages listed are the ones with belts in the table, and a new belt
    // there needs its speed added here.
    expectBeltSpeeds(AREA, {{5, {50}}, {6, {-300, -300}}, {9, {20}}, {11, {2000}}});
}

} // namespace
