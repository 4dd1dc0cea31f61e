/*
 * Lists the expected pieces and ball positions of the twelve stages of area index 34, then passes
 * the list to the fixture in a single test. Pieces that recur, such as the walled room and the
 * areas closed to drawing, are built once above the table and joined to a row's own pieces with +.
 * A braced list cannot be an operand of +, which is why such rows spell out Things.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

using Things = std::vector<Thing>;

constexpr int AREA = 34;
const float W = 1136.0f;
const float H = 640.0f;
// Stage 4 gives this grey to a disc that is not movable, so the tint alone does not tell whether a
// piece can move.
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

// About 163.33, the height of the room's side walls.
const float INNER = H - 50 - H * 2 / 3;

// The floor pieces at the sides' lower end, the roof at their upper end.
std::vector<Thing> room()
{
    // The walls are centred here and run from 345 to 508.33, the heights written out below for
    // floor and roof; a change to INNER must change those too. The floor pieces end at x 508 and
    // begin again at 638, leaving a hole 130 wide.
    const float y = H * 2 / 3;
    return {box(708, 345, 140, 40), box(758, y, 40, INNER), box(568, 508.33f, 420, 40),
            box(378, y, 40, INNER), box(433, 345, 150, 40), noDraw(568, y, 400, INNER)};
}

const Thing LOWER_HALF = noDraw(568, 160, W, 320);
const Thing TRIANGLE = polygon({{W / 3, 60}, {568, 260}, {W * 2 / 3, 60}});
// Together they close x 0 to 378.67 and 757.33 to 1136, so drawing stays open only in the middle
// third.
const std::vector<Thing> OUTER_THIRDS = {noDraw(W / 6, 320, W / 3, H), noDraw(W * 5 / 6, 320, W / 3, H)};

const std::vector<StageLines>& area35Lines()
{
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {W / 3, 80},
         {W * 2 / 3, 80},
         {massed(tinted(movable(disc(568, 120, 120)), MOVABLE_BYTES), 1000), LOWER_HALF, floorWall()}},
        {AREA,
         1,
         {508, H / 3 + 60},
         {628, H / 3 - 60},
         Things {zigzagBox(568, H / 3)} + alternatingBoxRow(150) + Things {LOWER_HALF}},
        {AREA, 2, {75, 101}, {1061, 101}, alternatingBoxRow(150) + Things {LOWER_HALF}},
        {AREA, 3, {268, 540}, {688, H * 2 / 3}, room()},
        {AREA, 4, {268, H / 3}, {688, H * 2 / 3}, room() + Things {tinted(disc(568, H / 3 - 50, 80), MOVABLE_BYTES)}},
        {AREA, 5, {448, H * 2 / 3}, {688, H * 2 / 3}, room()},
        {AREA, 6, {W / 6, 82}, {W * 5 / 6, 82}, Things {floorWall(), leftWall(), rightWall(), TRIANGLE} + OUTER_THIRDS},
        {AREA, 7, {W / 6, 82}, {W * 5 / 6, 82}, Things {floorWall(), TRIANGLE} + OUTER_THIRDS},
        {AREA,
         8,
         {142, 382},
         {994, 382},
         {box(142, 340, 284, 40), box(568, 30, 568, 60), box(994, 340, 284, 40), noDraw(142, 320, 284, H),
          noDraw(994, 320, 284, H), leftWall(), rightWall()}},
        {AREA,
         9,
         {W / 6, 84},
         {W * 5 / 6, 84},
         Things {box(W / 6, 30, W / 3, 60), box(568, 340, W / 3, 40), box(W * 5 / 6, 30, W / 3, 60)} + OUTER_THIRDS +
             Things {leftWall(), rightWall()}},
        {AREA,
         10,
         {W / 6, 82},
         {W * 5 / 6, 362},
         Things {box(W / 6, 30, W / 3, 60), box(568, 180, W / 3, 40), box(W * 5 / 6, 320, W / 3, 40)} + OUTER_THIRDS},
        {AREA,
         11,
         {W / 6, 82},
         {W * 5 / 6, 442},
         Things {box(W / 6, 30, W / 3, 60), box(W * 5 / 6, 400, W / 3, 40), disc(568, 220, 80)} + OUTER_THIRDS},
    };
    return lines;
}

class StoryStageArea35Test : public StoryStageFixture {};

TEST_F(StoryStageArea35Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area35Lines());
}

} // namespace
