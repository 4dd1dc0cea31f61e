/*
 * Describes the twelve stages at area index 16 and passes them to the shared fixture's check. The
 * pyramid of frames serves two rows and is simply joined to their walls and blocks, while the cage
 * is built around a point that also serves as the pink ball's start. Positions are worked out from
 * the 1136 by 640 screen, partly as fractions of it, so the parts of a figure keep their distances
 * only as long as they use the same base values.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 16;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const platform::Color3B STATIC_BYTES(149, 149, 149);

// A frame 150 x 100 open at the bottom, about its centre.
Thing frame(float x, float y)
{
    // One line up the left side, across and down the right, so the two lower ends stay
    // unconnected.
    return movable(boldLine({{x - 75, y - 50}, {x - 75, y + 50}, {x + 75, y + 50}, {x + 75, y - 50}}));
}

// The seven frames of the pyramid, top first, then the row of two and the row of four.
std::vector<Thing> pyramid()
{
    // Floats, so that fractions such as 3 * w / 8 are not cut to whole numbers. The rows come out
    // at y 512, 384 and 256. That is 128 apart for frames 100 high, which leaves 28 between rows.
    const float w = 1136;
    const float h = 640;
    return {frame(w / 2, 4 * h / 5),    frame(w / 4, 3 * h / 5),     frame(3 * w / 4, 3 * h / 5),
            frame(w / 8, 2 * h / 5),    frame(3 * w / 8, 2 * h / 5), frame(5 * w / 8, 2 * h / 5),
            frame(7 * w / 8, 2 * h / 5)};
}

// The octagonal cage about c and the eight balls of the grid around it.
std::vector<Thing> cage(const Vec2& c)
{
    // The outline is left open: it starts at c.x - 50 and ends at c.x + 10 on the top side,
    // leaving a gap of 60 there.
    std::vector<Thing> things {floorWall(),
                               movable(boldLine({{c.x - 50, c.y + 100},
                                                 {c.x - 100, c.y + 50},
                                                 {c.x - 100, c.y - 50},
                                                 {c.x - 50, c.y - 100},
                                                 {c.x + 50, c.y - 100},
                                                 {c.x + 100, c.y - 50},
                                                 {c.x + 100, c.y + 50},
                                                 {c.x + 50, c.y + 100},
                                                 {c.x + 10, c.y + 100}}))};
    for (int k = 0; k < 9; ++k) {
        // k = 4 is column 1, row 1 of the three by three grid, which is c itself. The pink ball
        // starts there, so no disc may take the place.
        if (k != 4) {
            things.push_back(massed(
                tinted(movable(disc(c.x - 40 + 40 * (k % 3), c.y - 40 + 40 * (k / 3), 40)), MOVABLE_BYTES), 1000));
        }
    }
    // Centred on the screen's left and right edges, so half of each box lies outside.
    things.push_back(box(0, 70.5f, 40, 80));
    things.push_back(box(1136, 70.5f, 40, 80));
    return things;
}

const std::vector<StageLines>& area17Lines()
{
    // Used both as the pink ball's start and as the cage's centre in row 1, about (857, 467), so
    // that the ball is always in the middle of its ring.
    const Vec2 cageCentre(2 * THIRD + 100, 640.0f * 2 / 3 + 40);
    // Height of the feet of the roof-shaped line in row 3, about 248. Its outer ends and both
    // balls are set from it, but the peak at 495 and the disc under it at 440 are fixed, so a new
    // base changes the slope.
    const float base = 640.0f / 3 + 35;
    // Built once, on the first call. In row 2 the lower figure is open on the left and the upper
    // one on the right, with 15 between them, and each holds one ball. In row 5 the blocks'
    // middles come from 568 - 251 = 317 and 568 + 251 = 819; with their middles at y 0, only the
    // upper half of each shows.
    static const std::vector<StageLines> lines = {
        {AREA, 0, {284, 480}, {994, 80}, std::vector<Thing> {floorWall()} + pyramid()},
        {AREA, 1, {1136.0f / 6, 640.0f / 3}, cageCentre, cage(cageCentre)},
        {AREA,
         2,
         {568, 320},
         {568, 640.0f / 6 - 10},
         {floorWall(), movable(boldLine({{426, 68}, {710, 68}, {710, 228}, {426, 228}})),
          movable(boldLine({{710, 243}, {426, 243}, {426, 403}, {710, 403}}))}},
        {AREA,
         3,
         {386, base + 30},
         {750, base + 30},
         {movable(boldLine(
              {{326, base + 80}, {326, base}, {426, base}, {568, 495}, {710, base}, {810, base}, {810, base + 80}})),
          massed(disc(568, 440, 40), 1000), noDraw(568, 640.0f / 6, 1136, 640.0f / 3)}},
        {AREA,
         4,
         {568, 220},
         {818, 420},
         {massed(tinted(disc(568, 320, 60), STATIC_BYTES), 1000), noDraw(184, 320, 368, 640),
          noDraw(952, 320, 368, 640)}},
        // The blocks stand a whole reported width, 251, either side of the middle.
        {AREA,
         5,
         {284, 135},
         {568, 480},
         std::vector<Thing> {rightWall(), leftWall()} + pyramid() +
             std::vector<Thing> {box(317, 0, 250, 150), box(819, 0, 250, 150)}},
        {AREA, 6, {568, 380}, {568, 210}, {box(568, 30, 284, 60), box(568, 340, 184, 40), noDraw(568, 500, 1136, 280)}},
        {AREA,
         7,
         {568, 640.0f * 2 / 3 + 40},
         {568, 640.0f / 3 + 40},
         {noDraw(568, 320, THIRD - 100, 640), box(568, 640.0f * 2 / 3, THIRD + 100, 40),
          box(568, 640.0f / 3, THIRD + 100, 40)}},
        {AREA,
         8,
         {568, 522},
         {568, 202},
         {tinted(box(568, 480, 568, 40), STATIC_BYTES), tinted(box(568, 160, 568, 40), STATIC_BYTES),
          noDraw(142, 320, 284, 640), noDraw(994, 320, 284, 640)}},
        {AREA,
         9,
         {268, 320},
         {618, 520},
         {box(768.5f, 480, 400, 40), box(367.5f, 30.5f, 400, 60), noDraw(768, 320, 400, 640)}},
        {AREA,
         10,
         {426, 430},
         {994, 80},
         {box(501, 380, 334, 60), box(994, 30, 284, 60), boldLine({{668, 640}, {668, 357}}),
          noDraw(994, 320, 284, 640)}},
        {AREA,
         11,
         {568, 475},
         {568, 142},
         {box(568, 420, 284, 60), box(568, 60, 284, 120), box(568, 260, 568, 60), noDraw(568, 100, 1136, 260)}},
    };
    return lines;
}

// Keeps this area's test in a suite of its own without adding to the shared fixture.
class StoryStageArea17Test : public StoryStageFixture {};

TEST_F(StoryStageArea17Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area17Lines());
}

} // namespace
