/*
 * Checks one area's twelve stages in three ways: their shapes against a table of expected rows,
 * the speeds of the belts in stage 5, and a play-through of that same stage with a drawn line.
 * Small builders make the shapes that repeat, so a row holds little more than positions. The table
 * test and the belt test run on a fixture, while the play-through is an entry added to a
 * parameterized suite that is instantiated here with the solution below.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

// Areas and stages count from zero with twelve stages to an area, so stage 5 here is 18 * 12 + 5 +
// 1 = 222 in the running count that the comments use.
constexpr int AREA = 18;
const platform::Color3B OBJECT_GREY(168, 168, 168);
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

// An X frame a wide and b high about c with outward feet f long, point by point.
Thing xFrame(Vec2 c, float a, float b, float f)
{
    // The frame is one unbroken stroke, so each of the two right-hand and lower left feet that
    // lies mid-path is drawn out and back. The stop at c matters: without it the stroke would run
    // straight along the bottom from one foot to the other. Stage 0 spells out the same path, and
    // xFrame({568, 320}, 300, 300, 40) would give its points, starting at 568 - 150 - 40 = 378 and
    // 320 + 150 = 470.
    return movable(boldLine({{c.x - a / 2 - f, c.y + b / 2},
                             {c.x - a / 2, c.y + b / 2},
                             {c.x + a / 2, c.y - b / 2},
                             {c.x + a / 2 + f, c.y - b / 2},
                             {c.x + a / 2, c.y - b / 2},
                             c,
                             {c.x - a / 2, c.y - b / 2},
                             {c.x - a / 2 - f, c.y - b / 2},
                             {c.x - a / 2, c.y - b / 2},
                             {c.x + a / 2, c.y + b / 2},
                             {c.x + a / 2 + f, c.y + b / 2}}));
}

Thing objectBox(float x, float y, float w, float h)
{
    // The grey goes on last, over whatever colour the inner call gives the box.
    return tinted(coloured(box(x, y, w, h)), OBJECT_GREY);
}

Thing bead(float x)
{
    // The height is fixed at 490, so beads differ only in x. Stage 10 sets five of them 130 apart,
    // which leaves 50 between neighbours of radius 40.
    return massed(tinted(movable(circle(x, 490, 40)), MOVABLE_BYTES), 1000);
}

const std::vector<StageLines>& area19Lines()
{
    // Comes to 426.67. In stage 8 the bar is centred on this height and the upright above it is
    // centred at 533.33 with a height of 213.33, so it runs from the bar's centre line to the top
    // at 640.
    const float twoThirdsHigh = 640.0f * 2 / 3;
    // Initialised once, on the first call; later calls return the same rows. In stage 5 the belts
    // are 284 wide and their centres are 284 apart, so they meet end to end at 426 and 710 while
    // rising from 160 to 460.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {468, 320},
         {568, 170},
         {movable(boldLine({{378, 470},
                            {418, 470},
                            {718, 170},
                            {758, 170},
                            {718, 170},
                            {568, 320},
                            {418, 170},
                            {378, 170},
                            {418, 170},
                            {718, 470},
                            {758, 470}})),
          floorWall()}},
        {AREA,
         1,
         {468, 215},
         {668, 215},
         {movable(boldLine({{368, 365},
                            {418, 365},
                            {718, 65},
                            {768, 65},
                            {718, 65},
                            {568, 215},
                            {418, 65},
                            {368, 65},
                            {418, 65},
                            {718, 365},
                            {768, 365}})),
          floorWall()}},
        {AREA,
         2,
         {284, twoThirdsHigh},
         {2 * THIRD, twoThirdsHigh},
         {movable(boldLine({{2 * THIRD - 100, twoThirdsHigh + 50},
                            {2 * THIRD - 125, twoThirdsHigh - 150},
                            {2 * THIRD + 125, twoThirdsHigh - 150},
                            {2 * THIRD + 100, twoThirdsHigh + 50}})),
          floorWall()}},
        {AREA,
         3,
         {528, 248},
         {608, 248},
         {movable(boldLine({{493, 368},
                            {493, 168},
                            {568, 168},
                            {568, 468},
                            {568, 168},
                            {643, 168},
                            {643, 368},
                            {643, 168},
                            {568, 168},
                            {568, 68},
                            {518, 68},
                            {618, 68}})),
          floorWall()}},
        {AREA,
         4,
         {568, 580},
         {568, 640.0f / 3},
         {xFrame({THIRD, 640.0f / 3}, 200, 200, 25), xFrame({568, 480}, 200, 200, 25),
          xFrame({2 * THIRD, 640.0f / 3}, 200, 200, 25), floorWall()}},
        {AREA,
         5,
         {887, 610},
         {817, 610},
         {belt(284, 160, 284), belt(568, 320, 284), belt(852, 460, 284),
          inLineCategory(movable(boldLine({{852, 620},
                                           {852, 560},
                                           {792, 590},
                                           {852, 560},
                                           {792, 530},
                                           {852, 560},
                                           {852, 500},
                                           {852, 560},
                                           {912, 530},
                                           {852, 560},
                                           {912, 590},
                                           {852, 560}})))}},
        {AREA,
         6,
         {113.6f, 400},
         {1136.0f * 7 / 10, 410},
         {box(113.6f, 360, 227.2f, 40), box(1022.4f, 360, 227.2f, 40), box(568, 30, 227.2f, 60),
          noDraw(568, 350, 227.2f, 580)}},
        {AREA,
         7,
         {80, 365},
         {1056, 365},
         {objectBox(75, 320, 150, 40), objectBox(1061, 320, 150, 40), objectBox(304, 240, 40, 40),
          objectBox(832, 240, 40, 40), noDraw(568, 320, 100, 640)}},
        {AREA,
         8,
         {184, twoThirdsHigh - 100},
         {2 * THIRD + 100, twoThirdsHigh + 40},
         {box(568, twoThirdsHigh, 2 * THIRD, 40), box(568, 640.0f * 5 / 6, 40, 640.0f / 3),
          noDraw(568, 640.0f / 3 - 20, 300, twoThirdsHigh)}},
        {AREA,
         9,
         {852, 520},
         {852, 440},
         {movable(boldLine({{927, 560}, {777, 560}, {777, 480}, {927, 480}, {777, 480}, {777, 400}, {927, 400}})),
          polygon({{0, 0}, {0, 60}, {1136, twoThirdsHigh}, {1136, 0}})}},
        {AREA,
         10,
         {142, 100},
         {994, 100},
         {floorWall(), noDraw(568, 270, 736, 540), bead(308), bead(438), bead(568), bead(698), bead(828)}},
        {AREA,
         11,
         {418, 270},
         {468, 270},
         {box(318, 320, 40, 240), box(568, 420, 500, 40), box(818, 270, 40, 140), box(568, 220, 500, 40),
          noDraw(568, 320, 460, 160)}},
    };
    return lines;
}

class StoryStageArea19Test : public StoryStageFixture {};

TEST_F(StoryStageArea19Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area19Lines());
}

TEST_F(StoryStageArea19Test, TheStaircaseBeltsRunLeft)
{
    // The rows give a belt its place and width but no speed, so the speeds are checked here. There
    // is one value for each of the three belts in stage 5. Negative means leftward, which is down
    // the staircase, as the belts rise to the right.
    expectBeltSpeeds(AREA, {{5, {-400, -400, -400}}});
}

// Stage 222: a bar dropped onto the middle belt holds the pink ball back while the star frame
// carries the blue one down the staircase of belts to it.
const Solution SOLUTIONS[] = {
    {{18, 5}, {{550, 515}, {750, 625}}},
};

// The file for area index 21 uses the same prefix and suite, so the name from solutionName is what
// tells the two play-throughs apart. GoogleTest needs such names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AreasNineteenToTwentyTwo, StoryPlayThroughAreas19To22Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
