/*
 * Describes the twelve stages at area index 12, checks the speeds of their belts and plays one
 * stage through with a drawn line. Loops first lay out the repeated bars and discs, and the table
 * then takes those lists in as whole rows. A belt in a row has a place and a width but no speed,
 * which is why speeds have a test of their own. The solution at the end feeds a parameterised test
 * from the play-through header, and its points only work with the posts and ramp of row 10.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include "game/area/stages/Area13.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

constexpr int AREA = 12;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const float W = 1136.0f;
const float H = 640.0f;

// The line hangs 80 down from top rather than being centred on it. It is movable, so it waits for
// the start, unlike the dynamicThing tree in row 2.
Thing bar(float x, float top)
{
    return movable(boldLine({{x, top}, {x, top - 80}}));
}

Thing heavyDisc(float x, float y)
{
    return massed(tinted(movable(disc(x, y, 40)), MOVABLE_BYTES), 1000);
}

const std::vector<StageLines>& area13Lines()
{
    std::vector<Thing> bars {floorWall()};
    for (int k = 0; k < 12; ++k) {
        // The remainder picks the column and the quotient the row, which needs whole-number
        // division, so k has to stay an int. For k = 6 that is column 2, row 1: x 163 + 540 = 703
        // and top 700 - 180 = 520.
        bars.push_back(bar(163.0f + 270 * (k % 4), 700.0f - 180 * (k / 4)));
    }
    for (int k = 0; k < 6; ++k) {
        // Shifted half a column, 135, to the right and 80 down, so these bars begin at the height
        // where the ones beside them end: 700 - 80 = 620.
        bars.push_back(bar(298.0f + 270 * (k % 3), 620.0f - 180 * (k / 3)));
    }
    std::vector<Thing> discs {floorWall()};
    for (int k = 0; k < 12; ++k) {
        // These two would land at (163, 320) and (973, 320), exactly where row 1 starts the balls,
        // so both places are left empty.
        if (k != 4 && k != 7) {
            discs.push_back(heavyDisc(163.0f + 270 * (k % 4), 540.0f - 220 * (k / 4)));
        }
    }
    for (int k = 0; k < 6; ++k) {
        discs.push_back(heavyDisc(298.0f + 270 * (k % 3), 440.0f - 220 * (k / 3)));
    }
    // A ring without a middle disc, because its centre, about (568, 427), is where row 6 starts
    // the blue ball.
    std::vector<Thing> diamond {floorWall()};
    for (const Vec2& offset :
         std::vector<Vec2> {{0, 100}, {-100, 0}, {100, 0}, {0, -100}, {-50, 50}, {50, 50}, {-50, -50}, {50, -50}}) {
        diamond.push_back(heavyDisc(568 + offset.x, H * 2 / 3 + offset.y));
    }
    // Comes to 490 and sets the heights in row 2: the trunk runs from 514 down to 64 and forks at
    // 391.5, 269 and 146.5, while the balls start at 367.5 and 122.5.
    const float h = H - 150;
    const Vec2 apex(568, 420);
    const Vec2 out315 = P(apex, 270, 315);
    const Vec2 out225 = P(apex, 270, 225);
    const float cupX = W * 2 / 3;
    // The lists above are copied in on the first call. In row 2 the trunk point is repeated after
    // each branch, since a single line cannot fork and has to go back the way it came. In row 8 a
    // box asked for 284 reports 285, and half of that gives both the blue ball's 142.5 and the
    // box's own middle, 1136 - 142.5 = 993.5.
    static const std::vector<StageLines> lines = {
        {AREA, 0, {300, 82}, {836, 82}, bars},
        {AREA, 1, {163, 320}, {973, 320}, discs},
        // The tree falls from the first step, off the start list.
        {AREA,
         2,
         {518, h * 3 / 4},
         {618, h / 4},
         {floorWall(),
          dynamicThing(boldLine({{568, h + 24},
                                 {568, h * 3 / 4 + 24},
                                 {493, h * 3 / 4 + 54},
                                 {568, h * 3 / 4 + 24},
                                 {643, h * 3 / 4 + 54},
                                 {568, h * 3 / 4 + 24},
                                 {568, h / 2 + 24},
                                 {493, h / 2 + 54},
                                 {568, h / 2 + 24},
                                 {643, h / 2 + 54},
                                 {568, h / 2 + 24},
                                 {568, h / 4 + 24},
                                 {493, h / 4 + 54},
                                 {568, h / 4 + 24},
                                 {643, h / 4 + 54},
                                 {568, h / 4 + 24},
                                 {568, 64},
                                 {493, 64},
                                 {643, 64}}))}},
        {AREA,
         3,
         {out225.x + 70, out225.y + 20},
         {out315.x - 70, out315.y + 20},
         {movable(boldLine({apex, out315, P({568, 320}, 200, 315), {568, 320}, P({568, 320}, 200, 225), out225, apex})),
          floorWall()}},
        {AREA,
         4,
         {568, 100},
         {768, 300},
         {movable(boldLine({{601, 70},
                            {601, 270},
                            {801, 270},
                            {801, 340},
                            {601, 340},
                            {601, 540},
                            {535, 540},
                            {535, 340},
                            {335, 340},
                            {335, 270},
                            {535, 270},
                            {535, 70},
                            {601, 70}})),
          floorWall()}},
        {AREA,
         5,
         {638, 100},
         {638, 234},
         {movable(boldLine({{668, 68},
                            {468, 68},
                            {468, 268},
                            {668, 268},
                            {668, 68 + 400.0f / 3},
                            {468 + 200.0f / 3, 68 + 400.0f / 3},
                            {468 + 200.0f / 3, 68 + 200.0f / 3},
                            {668, 68 + 200.0f / 3},
                            {668, 68}})),
          floorWall()}},
        {AREA, 6, {568, H * 2 / 3}, {852, 160}, diamond},
        {AREA,
         7,
         {W / 6, 320},
         {cupX, 490},
         {floorWall(), box(cupX - 100, 460, 40, 80), box(cupX, 440, 200, 40), box(cupX + 100, 460, 40, 80),
          noDraw(cupX, 545, 166, 178)}},
        // Blue from the box's reported width, pink from the belt's.
        {AREA,
         8,
         {142.5f, 390},
         {994, 390},
         {belt(142, 320, 284), noDraw(W * 2 / 3, 320, 60, H), massed(disc(568, 320, 40), 1000),
          noDraw(W / 3, 320, 60, H), box(993.5f, 320, 284, 40)}},
        {AREA,
         9,
         {W / 6, 80},
         {852, 540},
         {box(284, 30.5f, 568, 60), noDraw(852, 320, 568, H), belt(852, H * 2 / 3, 284)}},
        {AREA,
         10,
         {W / 6 - 60, 360},
         {W * 5 / 6 + 60, 360},
         {box(284, H / 6 + 50, 40, H / 3), box(568, H / 6 + 200, 40, H / 3), box(852, H / 6 + 350, 40, H / 3),
          polygon({{1136, 0}, {368, 0}, {1136, 370}})}},
        {AREA, 11, {518, 360}, {618, 360}, {box(568, 320, 568, 40), noDraw(568, 500, W, 320), floorWall()}},
    };
    return lines;
}

class StoryStageArea13Test : public StoryStageFixture {};

TEST_F(StoryStageArea13Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area13Lines());
}

TEST_F(StoryStageArea13Test, BeltsRunAtTheirSpeedsInTheirDirections)
{
    // Pairs a stage with the speeds of its belts, the sign giving the direction. Rows 8 and 9 are
    // the ones with belts; a belt added to another row needs its own entry here.
    expectBeltSpeeds(AREA, {{8, {100}}, {9, {-20}}});
}

// Stage 155: from under the falling blue ball over the first post and under the second
// down to the corner ramp; blue rolls down the line, pink down the ramp onto its lower
// end, and they meet in the fold.
const Solution SOLUTIONS[] = {
    {{12, 10}, {{90, 330}, {300, 285}, {530, 125}, {640, 142}}},
};

// Makes one test per entry of SOLUTIONS, named by solutionName. The line has little room: at x 284
// it is about 288 high over a post that ends near 263, at x 568 it is about 131 under a post that
// begins at 200, and its end at (640, 142) is some 11 above the ramp. Moving the posts or the ramp
// means finding new points.
INSTANTIATE_TEST_SUITE_P(StoryAreas, StoryPlayThroughTest, ::testing::ValuesIn(SOLUTIONS), solutionName);

} // namespace
