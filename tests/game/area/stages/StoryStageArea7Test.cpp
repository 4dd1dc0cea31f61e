/*
 * Checks the twelve stages of area index 6 against a table of expected geometry, then checks when
 * their loose figures begin to move. Both tests lean on the same rows: the movement test names a
 * figure by its place in the row's list of things, so reordering a row means changing that test
 * too. Figures are given as point lists, except the ring, which is described by its centre and
 * size.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace story_stage_lines;

namespace {

// The ring of stage 84: radius 133.33 from 20 to 330 degrees, its centroid placed.
Thing ring()
{
    // 640 / 3 - 80 is 133.33. The arc passes through 90 and 270 degrees, so its height is the full
    // diameter, 266.67.
    const float radius = 640.0f / 3 - 80;
    // The arc reaches a full radius to the left, but on the right it is open between 330 and 20
    // degrees. Its rightmost point is therefore the end at 20 degrees, 125.29 from the centre,
    // which makes the width 258.63 rather than 266.67.
    const float width = radius + radius * std::cos(20.0f * 3.1415927f / 180);
    return movable(boldLineBy(Vec2(1136.0f * 2 / 3 + 60, 640.0f * 2 / 3), Size(width, 2 * radius)));
}

const std::vector<StageLines>& stageLines()
{
    // A branching figure is one stroke that goes out along an arm and back over the same points,
    // so a repeated point is needed: without it the next arm would start from the wrong place. The
    // curve of stage 10 has points every 10 degrees on a circle of radius 240 about (568, 506.67);
    // its lowest point, (568, 266.67), appears twice because the upright to 373.33 is drawn there
    // and back.
    static const std::vector<StageLines> lines = {
        // The slab sits by its reported size, half a unit off both edges.
        {6,
         0,
         {250, 560},
         {932, 70},
         {belt(284, 400, THIRD), belt(568, 240, THIRD), box(1136 - (THIRD + 1) / 2, 25.5f, THIRD, 50)}},
        {6, 1, {568, 452}, {668, 232}, {noDraw(568, 300, 500, 260), box(668, 190, 300, 40), box(568, 410, 500, 40)}},
        {6,
         2,
         {150, 400},
         {818, 260},
         {box(688, 240, 40, 100), box(948, 240, 40, 100), box(818, 180, 300, 40), belt(284, 320, 368),
          noDraw(852, 320, 568, 640)}},
        {6, 3, {334, 420}, {802, 420}, {circle(568, 170, 40), noDraw(568, 160, 1136, 320)}},
        {6,
         4,
         {214.33f, 420},
         {921.67f, 420},
         {noDraw(568, 320, THIRD - 100, 640), polygon({{0, 0}, {0, 640 / 3.3f}, {429, 640 / 3.3f}, {429, 0}}),
          polygon({{708, 0}, {708, 256}, {1136, 420}, {1136, 0}})}},
        {6,
         5,
         {284, 420},
         {852, 420},
         {box(568, 400, 100, 480), box(284, 180, 100, 40), box(852, 180, 100, 40), noDraw(117, 320, 234, 640),
          noDraw(1019, 320, 234, 640)}},
        // Loose lines, falling from the first frame.
        {6,
         6,
         {THIRD - 50, 413},
         {902, 82},
         {floorWall(),
          dynamicThing(boldLine({{THIRD - 100, 450},
                                 {THIRD - 50, 350},
                                 {THIRD, 450},
                                 {THIRD - 50, 350},
                                 {THIRD - 50, 70},
                                 {THIRD - 100, 70},
                                 {THIRD, 70}}))}},
        {6,
         7,
         {368, 352},
         {768, 352},
         {polygon({{418, 60}, {568, 320}, {718, 60}}), dynamicThing(boldLine({{268, 325}, {868, 325}})), floorWall()}},
        {6,
         8,
         {200, 82},
         {752, 82},
         {floorWall(), dynamicThing(boldLine({{652, 68}, {652, 238}, {952, 238}, {852, 238}, {852, 68}}))}},
        // Lines held until the start.
        {6,
         9,
         {568, 640.0f * 2 / 3 + 40},
         {568, 640.0f * 2 / 3 - 40},
         {movable(boldLine({{643, 640.0f * 2 / 3 + 80},
                            {493, 640.0f * 2 / 3 + 80},
                            {493, 640.0f * 2 / 3},
                            {643, 640.0f * 2 / 3},
                            {493, 640.0f * 2 / 3},
                            {493, 640.0f * 2 / 3 - 80},
                            {643, 640.0f * 2 / 3 - 80}})),
          floorWall()}},
        {6,
         10,
         {518, 370},
         {618, 370},
         {floorWall(),
          movable(boldLine({{360.15f, 386.67f},
                            {384.15f, 352.4f},
                            {413.73f, 322.82f},
                            {448, 298.82f},
                            {485.92f, 281.14f},
                            {526.32f, 270.31f},
                            {568, 266.67f},
                            {568, 373.33f},
                            {568, 266.67f},
                            {609.68f, 270.31f},
                            {650.08f, 281.14f},
                            {688, 298.82f},
                            {722.27f, 322.82f},
                            {751.85f, 352.4f},
                            {775.85f, 386.67f}}))}},
        {6, 11, {284, 420}, {1136.0f * 2 / 3 + 80, 640.0f * 2 / 3}, {ring(), floorWall()}},
    };
    return lines;
}

class StoryStageArea7Test : public StoryStageFixture {};

TEST_F(StoryStageArea7Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(stageLines());
}

// The loose lines fall or settle as soon as the stage is shown; the held ones wait for the
// start and then fall.
TEST_F(StoryStageArea7Test, LooseLinesMoveAtOnceAndHeldLinesAtTheStart)
{
    // Each triple is stage, index in that row's list of things, and whether the figure moves
    // before the start. Stage 9 lists its figure ahead of the floor, hence index 0; stage 10 lists
    // the floor first, hence index 1.
    expectObjectsMove(6, {{6, 1, true}, {7, 1, true}, {8, 1, true}, {9, 0, false}, {10, 1, false}, {11, 0, false}});
}

} // namespace
