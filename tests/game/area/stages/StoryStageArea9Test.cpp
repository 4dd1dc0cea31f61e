/*
 * Checks the twelve stages of area index 8 against a table of expected geometry, and the speeds of
 * the belts in the three stages that have them. The speed test lists its values per stage, one for
 * each belt in that stage's row, so adding or removing a belt affects both places.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

// Counted from zero, so it is one less than the number in the test class's name.
constexpr int AREA = 8;

const std::vector<StageLines>& area9Lines()
{
    const float sixth = 1136.0f / 6.0f;
    // Stages 7 and 8 share this slope, which climbs from 60 at the left edge to 320 at the right.
    // At x 852 its surface is at 255, 25 below the second point of both stages.
    const std::vector<Vec2> ramp {{0, 0}, {0, 60}, {1136, 320}, {1136, 0}};
    // Built once, on the first call. In stage 4 the outer two posts reach 32 past the bottom and
    // top of the 640 high stage, which leaves two equal openings of 160, from 96 to 256 and from
    // 384 to 544.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {sixth + 100, 490},
         {5 * sixth - 100, 490},
         {noDraw(568, 3200.0f / 6, THIRD, 640.0f / 3), noDraw(568, 640.0f / 6, THIRD, 640.0f / 3),
          noDraw(sixth, 320, THIRD, 640.0f / 3), noDraw(5 * sixth, 320, THIRD, 640.0f / 3),
          box(sixth, 640.0f / 3 - 20, THIRD, 40), box(568, 20, THIRD - 200, 40),
          box(5 * sixth, 640.0f / 3 - 20, THIRD, 40)}},
        {AREA,
         1,
         {355, 360},
         {919, 80},
         {leftWall(), rightWall(), box(92, 30, 384, 60), box(355, 320, 142, 40), box(944, 30, 384, 60),
          noDraw(568, 320, 568, 1136)}},
        {AREA,
         2,
         {268, 640.0f / 3 + 40},
         {868, 640.0f / 3 + 40},
         {box(267.5f, 640.0f / 3, 300, 40), box(868.5f, 640.0f / 3, 300, 40), noDraw(568, 320, 200, 640)}},
        {AREA,
         3,
         {100, 420},
         {1036, 420},
         {belt(234, 320, 468), belt(902, 320, 468), box(234, 100, 468, 200), box(902, 100, 468, 200),
          noDraw(852, 320, 568, 640)}},
        {AREA,
         4,
         {170.4f, 375},
         {965.6f, 375},
         {belt(184, 320, 418), belt(952, 320, 418), box(568, 32, 100, 128), box(568, 320, 100, 128),
          box(568, 608, 100, 128)}},
        {AREA, 5, {400, 470}, {200, 160}, {belt(408, 40, 600), belt(868, 220, 300), belt(568, 420, 600)}},
        {AREA,
         6,
         {468, 640.0f / 3},
         {2 * THIRD, 340},
         {polygon({{THIRD - 100, 0},
                   {THIRD - 100, 60},
                   {2 * THIRD - 100, 320},
                   {2 * THIRD + 100, 320},
                   {2 * THIRD + 100, 0}})}},
        {AREA, 7, {284, 480}, {852, 280}, {polygon(ramp)}},
        {AREA, 8, {284, 480}, {852, 280}, {polygon(ramp), boldLine({{0, 320}, {568, 440}})}},
        {AREA,
         9,
         {184, 342},
         {1076, 120},
         {polygon({{0, 0}, {0, 320}, {368, 320}, {868, 50}, {868, 0}}), box(1096, 50, 100, 100)}},
        {AREA,
         10,
         {5 * sixth, 560},
         {1036, 80},
         {floorWall(), box(2 * THIRD, 320, 2 * THIRD, 40), box(THIRD, 270, 40, 140), box(568, 110, 40, 100)}},
        {AREA, 11, {318, 320}, {818, 82}, {box(852, 30, 568, 60)}},
    };
    return lines;
}

class StoryStageArea9Test : public StoryStageFixture {};

TEST_F(StoryStageArea9Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area9Lines());
}

TEST_F(StoryStageArea9Test, BeltsRunAtTheirSpeedsInTheirDirections)
{
    // The sign gives the direction. Stage 5 has three belts and so three speeds.
    expectBeltSpeeds(AREA, {{3, {1000, -200}}, {4, {650, -1200}}, {5, {100, -200, 100}}});
}

} // namespace
