/*
 * Records the layouts of area index 36, where blocks that fade out hold up balls, bar their way or
 * plug holes, and checks them through the shared fixture. The last argument of a fade-out block is
 * its fade time in seconds, so the table pins down timing as well as geometry. Most blocks are
 * given by centre and size; where a block has to meet its neighbours at known edges, a helper
 * converts two corners into that form. Repeated columns and staggered ledges come from loops.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

using Things = std::vector<Thing>;

constexpr int AREA = 36;
const float W = 1136.0f;
const float H = 640.0f;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

// A fade-out block between its lower left and upper right corners.
Thing between(Vec2 lowerLeft, Vec2 upperRight, float seconds)
{
    return fadeOutBlock((lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2, upperRight.x - lowerLeft.x,
                        upperRight.y - lowerLeft.y, seconds);
}

std::vector<Thing> ledgeColumns()
{
    std::vector<Thing> things;
    // The two columns mirror each other about the middle: 195 + 941 = 1136.
    for (float x : {195.0f, 941.0f}) {
        // The shares put the ledges at y 384, 288, 192 and 96, which leaves 56 clear between
        // ledges 40 thick.
        for (float share : {0.6f, 0.45f, 0.3f, 0.15f}) {
            things.push_back(fadeOutBlock(x, share * H, 100, 40, 1.5f));
        }
    }
    return things;
}

std::vector<Thing> staggered()
{
    // The one block that does not fade. Its top is at y 200, and the second ball of stage 6 starts
    // at 222 above it, so that ball keeps its support while the ledges vanish.
    std::vector<Thing> things {box(708, 180, 80, 40)};
    // Three columns at x 428, 568 and 708, with 100 from one block to the next in a column. The
    // columns are shifted against each other, so the gaps do not line up across the stage.
    for (const Vec2& centre : std::vector<Vec2> {
             {568, 220}, {428, 260}, {708, 280}, {568, 320}, {428, 360}, {708, 380}, {568, 420}, {428, 460}}) {
        things.push_back(fadeOutBlock(centre.x, centre.y, 80, 40, 1.5f));
    }
    return things;
}

// The wall height of the room in stage 4, about 163.33: from the floor pieces' centre line at
// 426.67 up to the roof's at 590. The walls are therefore centred half of INNER above the floor
// line.
const float INNER = H - 50 - H * 2 / 3;

const std::vector<StageLines>& area37Lines()
{
    // Some fading blocks fit an opening exactly. In stage 4 the floor pieces end at x 508 and 638,
    // and the block centred at 573 with width 130 closes that hole. In stage 10 three layers, each
    // 80 high, fill the pit between the boxes from x 227.2 to 454.4 up to the boxes' top at 240.
    // Moving a box in these stages means moving the fading block with it.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {218, 420},
         {918, 85},
         {box(568, 60, 40, 320), box(568, 580, 40, 320), fadeOutBlock(568, 320, 40, 200, 1.5f),
          noDraw(872, 320, 568, H), floorWall()}},
        {AREA,
         1,
         {W / 6, 192},
         {748, 82},
         {box(384, 30.5f, 1018, 60), box(568, 160.5f, 40, 320), fadeOutBlock(743, 300, 330, 40, 5),
          noDraw(852, 320, 608, H)}},
        {AREA,
         2,
         {284, 420},
         {852, 140},
         {box(234, 30, 468, 60), box(952, 60, 368, 120), box(952, 580, 368, 120), fadeOutBlock(788, 320, 40, H, 5),
          noDraw(802, 320, 668, H)}},
        {AREA,
         3,
         {0.1f * W, 363},
         {0.9f * W, 80},
         {box(0.1f * W, 320, 0.2f * W, 40), box(0.9f * W, 30, 284, 60), box(568, 30, 284, 60), box(20, 480, 40, 320),
          fadeOutBlock(208, 480, 40, 320, 5), noDraw(0.1f * W, 320, 0.2f * W, H)}},
        {AREA,
         4,
         {568, H / 3},
         {688, H * 2 / 3 + 50},
         {floorWall(), box(708, H * 2 / 3, 140, 40), box(758, H * 2 / 3 + INNER / 2, 40, INNER), box(568, 590, 420, 40),
          box(378, H * 2 / 3 + INNER / 2, 40, INNER), box(433, H * 2 / 3, 150, 40),
          noDraw(568, H * 2 / 3 + INNER / 2, 420, H / 3 - 6), fadeOutBlock(573, H / 2 + 108, 130, 40, 3)}},
        {AREA,
         5,
         {284, 420},
         {0.9f * W, 100},
         {box(0.35f * W, 380, 0.7f * W, 40), box(0.65f * W, 220, 0.7f * W, 40), box(20, 170, 40, 380),
          box(1116, 130, 40, 220), noDraw(568, 190, W, 380), floorWall(), between({448, 20}, {508, 210}, 3),
          between({628, 20}, {688, 210}, 3)}},
        {AREA, 6, {428, 500}, {708, 222}, staggered()},
        {AREA, 7, {200, 446}, {946, 446}, ledgeColumns() + Things {noDraw(568, 552, W, 256)}},
        {AREA, 8, {200, 446}, {946, 446}, ledgeColumns() + Things {noDraw(568, 320, W / 3, H)}},
        {AREA,
         9,
         {W / 3 - 50, 413},
         {902, 150},
         {movable(boldLine({{W / 3 - 100, 450},
                            {W / 3 - 50, 350},
                            {W / 3, 450},
                            {W / 3 - 50, 350},
                            {W / 3 - 50, 70},
                            {W / 3 - 100, 70},
                            {W / 3, 70}})),
          box(112, 30, 284, 60), box(548, 30, 284, 60), fadeOutBlock(0.2f * W, 30, 0.4f * W, 60, 2)}},
        {AREA,
         10,
         {291, 430},
         {391, 430},
         {box(0.1f * W, 120, 0.2f * W, 240), box(0.7f * W, 120, 0.6f * W, 240),
          between({0.2f * W, 0}, {0.4f * W, 80}, 2.5f), between({0.2f * W, 80}, {0.4f * W, 160}, 2.5f),
          between({0.2f * W, 160}, {0.4f * W, 240}, 2.5f),
          tinted(movable(boldLine({{291, 250},
                                   {341, 250},
                                   {341, 500},
                                   {341, 400},
                                   {441, 400},
                                   {441, 480},
                                   {441, 400},
                                   {241, 400},
                                   {241, 480},
                                   {241, 400},
                                   {341, 400},
                                   {341, 250},
                                   {391, 250}})),
                 MOVABLE_BYTES)}},
        {AREA,
         11,
         {288, 360},
         {858, 360},
         {between({184, 300}, {384, 340}, 4), between({752, 300}, {952, 340}, 4),
          fadeOutBlock(568, 224, 40, 448, 7.5f)}},
    };
    return lines;
}

class StoryStageArea37Test : public StoryStageFixture {};

TEST_F(StoryStageArea37Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area37Lines());
}

} // namespace
