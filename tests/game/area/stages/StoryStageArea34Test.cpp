/*
 * Sets out the twelve stages of one story area as a table and hands it to the fixture's shared
 * check. A row holds the area index, the stage index, the starting points of the two balls and the
 * pieces the stage should consist of. The builders ahead of the table make the shapes that several
 * rows reuse, or runs of pieces too regular to write out. Boxes are given by centre and size, with
 * y rising from the floor.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

using Things = std::vector<Thing>;

constexpr int AREA = 33;
const float W = 1136.0f;
const float H = 640.0f;

// One stroke draws four cells of 130 by 130 around (568, c), so it has to run back over itself at
// (508, c + 130). Two gaps of 60 stay open: the top of the upper left cell from x 508 to 568, and
// the right side of the lower right cell from c - 60 to c. The balls start in those two cells, for
// c = 255 at y 295 and 215.
Thing fourCellFrame(float c)
{
    return movable(boldLine({{698, c - 60},
                             {698, c - 130},
                             {438, c - 130},
                             {438, c + 130},
                             {508, c + 130},
                             {438, c + 130},
                             {438, c},
                             {698, c},
                             {698, c + 130},
                             {568, c + 130},
                             {568, c - 130}}));
}

// The stroke returns to the hub (568, 170) after each tip, because a single line cannot branch.
Thing star()
{
    return movable(boldLine({{568, 330},
                             {568, 170},
                             {468, 230},
                             {568, 170},
                             {468, 90},
                             {568, 170},
                             {568, 78},
                             {568, 170},
                             {668, 90},
                             {568, 170},
                             {668, 230},
                             {568, 170}}));
}

const Thing LOWER_HALF = noDraw(568, 160, W, 320);
const Thing RIGHT_OF_SHELVES = noDraw(777, 400, 718, 480);

// The shelf tops lie at y 380, 220 and 60. A post of 60 by 100 centred at y 270 exactly fills the
// space from 220 to 320; at x 448 or 688 it is flush with one end of the shelves.
std::vector<Thing> shelves(std::vector<Thing> posts)
{
    return Things {box(568, 350, 300, 60), box(568, 190, 300, 60), box(568, 30, 300, 60)} + posts +
        Things {RIGHT_OF_SHELVES};
}

std::vector<Thing> sevenBoxes()
{
    std::vector<Thing> things;
    for (int i = 0; i < 7; ++i) {
        things.push_back(box(80 + 160 * static_cast<float>(i), 80, 80, 80));
    }
    return things;
}

std::vector<Thing> triangles()
{
    std::vector<Thing> things;
    // Fourteen triangles of 80 reach only x 1120, so a fifteenth covers the last 16 of the width
    // and runs on to 1200.
    for (int i = 0; i < 15; ++i) {
        const float x = 80 * static_cast<float>(i);
        things.push_back(polygon({{x, 60}, {x + 40, 120}, {x + 80, 60}}));
    }
    return things;
}

const std::vector<StageLines>& area34Lines()
{
    static const std::vector<StageLines> lines = {
        {AREA, 0, {508, H / 3 + 60}, {628, H / 3 - 60}, {zigzagBox(568, H / 3), floorWall(), LOWER_HALF}},
        {AREA,
         1,
         {568, 590},
         {568, 320},
         {boldLine(
              {{W / 3, H / 3}, {W / 3, H * 2 / 3}, {W * 2 / 3, H * 2 / 3}, {W * 2 / 3, H / 3}, {W / 3 + 150, H / 3}}),
          LOWER_HALF}},
        {AREA,
         2,
         {568, 82},
         {568, 382},
         {box(568, 30, 568, 60), noDraw(568, 80, W, 160), box(568, 340, 568, 40), noDraw(568, 480, 568, 320)}},
        {AREA, 3, {568, 402}, {568, 242}, shelves({box(448, 270, 60, 100)})},
        {AREA, 4, {568, 402}, {568, 242}, shelves({})},
        {AREA, 5, {568, 402}, {568, 242}, shelves({box(688, 270, 60, 100)})},
        {AREA, 6, {518, 260}, {618, 260}, {star(), floorWall(), LOWER_HALF}},
        {AREA, 7, {518, 260}, {618, 260}, Things {star()} + alternatingBoxRow(100) + Things {LOWER_HALF}},
        {AREA,
         8,
         {503, H * 2 / 3 + 40},
         {633, H * 2 / 3 - 40},
         {fourCellFrame(H * 2 / 3), box(568, (H / 3 + 1) / 2, 100, H / 3)}},
        {AREA, 9, {503, 295}, {633, 215}, Things {fourCellFrame(255), floorWall()} + sevenBoxes()},
        {AREA, 10, {503, 335}, {633, 255}, Things {fourCellFrame(295), floorWall()} + triangles()},
        {AREA, 11, {503, 235}, {633, 155}, Things {fourCellFrame(195)} + alternatingBoxRow(150) + Things {LOWER_HALF}},
    };
    return lines;
}

class StoryStageArea34Test : public StoryStageFixture {};

TEST_F(StoryStageArea34Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area34Lines());
}

} // namespace
