/*
 * Describes the twelve stages at area index 15 and checks when two of the figures begin to move.
 * Two builders make the curved ramps from points on a circle, and rows 3 and 4 add their own
 * boxes, discs and noDraw areas to them. The order within a row matters beyond the table, because
 * the movement test picks its figures by their index in the stage.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 15;

const platform::Color3B STATIC_BYTES(149, 149, 149);

// The ramp in the lower left: its line, shading, fill boxes and fill lines.
std::vector<Thing> lowerLeftRamp()
{
    const Vec2 c(638, 560);
    // The higher end, about (79, 461). The lower end at 250 degrees is about (444, 26), so the arc
    // runs downhill to the right.
    const Vec2 upper = P(c, 568, 190);
    const Vec2 lower = P(c, 568, 250);
    // Run, arc and drop are a single line here. It starts at about x -21 and ends at about y -74,
    // so both ends lie off the screen. The first fill box reaches the height of the upper end and
    // the second only that of the lower end; the fill lines deal with the curved part between
    // them.
    return std::vector<Thing> {boldLine(std::vector<Vec2> {upper + Vec2(-100, 0)} + arc(c, 568, 190, 250) +
                                        std::vector<Vec2> {lower + Vec2(0, -100)}),
                               painted(64), fillBox(0, 0, upper.x, upper.y),
                               fillBox(upper.x, 0, lower.x - upper.x, lower.y)} +
        fillLines(c, 568, 190, 250, 4);
}

// The ramp in the lower right, running on past the right edge.
std::vector<Thing> lowerRightRamp()
{
    const Vec2 c(THIRD, 670);
    // The bottom of the circle, y 670 - 648 = 22, so this ramp climbs from its first point to
    // about (988, 448) at 340 degrees.
    const Vec2 lower = P(c, 648, 270);
    const Vec2 upper = P(c, 648, 340);
    // The flat end goes on for 400, to about x 1388, before it drops, which keeps that upright
    // beyond the right edge at 1136. The edge fill box is given the width left between the ramp's
    // end and that edge, about 148, and the inner box is only 22 high.
    return std::vector<Thing> {boldLine(std::vector<Vec2> {lower + Vec2(0, -1000)} + arc(c, 648, 270, 340) +
                                        std::vector<Vec2> {upper + Vec2(400, 0), upper + Vec2(400, -1000)}),
                               painted(74), edgeFillBox(1136 - upper.x, upper.y),
                               fillBox(lower.x, 0, upper.x - lower.x, lower.y)} +
        fillLines(c, 648, 270, 340, 4);
}

const std::vector<StageLines>& area16Lines()
{
    // Built once, on the first call. In row 0 the line passes through (568, 160) between arms,
    // since one line has to come back to the middle to draw a star. In row 7 the block asked for
    // 300 reports 301, so a middle at 210.5 puts it from 60 to 361, and the pink ball sits 20
    // above that, at 381. In row 9 the right wall ends at 300 while the lower box's top is at
    // about 240, leaving a gap of some 60 as the way in.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {518, 250},
         {618, 250},
         {floorWall(),
          dynamicThing(boldLine({{568, 320},
                                 {568, 160},
                                 {468, 220},
                                 {568, 160},
                                 {468, 80},
                                 {568, 160},
                                 {568, 68},
                                 {568, 160},
                                 {668, 80},
                                 {568, 160},
                                 {668, 220},
                                 {568, 160}}))}},
        {AREA, 1, {284, 420}, {852, 140}, {box(234, 30, 468, 60), box(952, 60, 368, 120), noDraw(802, 320, 668, 640)}},
        {AREA,
         2,
         {568, 400},
         {568, 520},
         {box(284, 30, 668, 60), box(0, 110, 100, 100), box(568, 220, 100, 320), box(568, 480, 100, 40),
          noDraw(827, 320, 618, 640)}},
        {AREA,
         3,
         {1136.0f / 5 - 70, 440},
         {1035.5f, 385},
         lowerLeftRamp() + std::vector<Thing> {box(1035.5f, 340, 200, 40), noDraw(952, 320, 368, 640)}},
        {AREA,
         4,
         {718, 290},
         {1036, 470},
         lowerRightRamp() +
             std::vector<Thing> {massed(tinted(disc(468, 370, 80), STATIC_BYTES), 1000), noDraw(568, 540, 1136, 200)}},
        {AREA,
         5,
         {284, 80},
         {852, 80},
         {floorWall(), massed(tinted(dynamicThing(disc(568, 130, 140)), {168, 169, 169}), 1000)}},
        {AREA,
         6,
         {802, 240},
         {802, 80},
         {box(568, 350, 568, 60), box(593, 190, 518, 60), box(568, 30, 568, 60), box(254, 190, 60, 380),
          noDraw(568, 190, 1136, 380)}},
        // The block and the pink ball follow the block's reported size; the area does not.
        {AREA,
         7,
         {200, 200},
         {1136 - (THIRD + 1) / 2, 381},
         {floorWall(), rightWall(), box(1136 - (THIRD + 1) / 2, 210.5f, THIRD, 300),
          noDraw(2 * THIRD + 1136.0f / 6, 320, THIRD, 640)}},
        {AREA,
         8,
         {THIRD - 100, 640.0f / 3 - 50},
         {2 * THIRD + 100, 640.0f / 3 - 50},
         {box(568, 320, 2 * THIRD, 40), noDraw(568, 160, 300, 320)}},
        {AREA,
         9,
         {568, 540},
         {568, 320},
         {box(468, 320, 40, 240), box(568, 420, 200, 40), box(668, 370, 40, 140), box(568, 220, 200, 40),
          noDraw(568, 320, 166, 166)}},
        {AREA,
         10,
         {792, 540},
         {912, 420},
         {movable(boldLine({{942, 570},
                            {762, 570},
                            {762, 510},
                            {882, 510},
                            {762, 510},
                            {762, 390},
                            {942, 390},
                            {942, 450},
                            {822, 450},
                            {942, 450},
                            {942, 570}})),
          polygon({{0, 0}, {0, 60}, {1136, 320}, {1136, 0}})}},
        {AREA,
         11,
         {478, 320},
         {678, 320},
         {box(318, 320, 40, 240), box(568, 420, 500, 40), box(568, 220, 500, 40), noDraw(578, 320, 483, 166)}},
    };
    return lines;
}

// Only names the suite; the checks come from the shared fixture.
class StoryStageArea16Test : public StoryStageFixture {};

TEST_F(StoryStageArea16Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area16Lines());
}

// The star settles on the floor as soon as it is shown; the square figure waits for the start.
TEST_F(StoryStageArea16Test, TheStarMovesAtOnceTheFigureAtTheStart)
{
    // Each entry is a stage, the index of a thing in it, and whether it moves before the start.
    // The star has index 1 because the floor comes first in row 0, while the figure leads row 10.
    // The star is a dynamicThing and the figure is movable, which is the difference under test, so
    // reordering either row means changing the index here.
    expectObjectsMove(AREA, {{0, 1, true}, {10, 0, false}});
}

} // namespace
