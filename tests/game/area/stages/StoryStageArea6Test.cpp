/*
 * Holds the expected layout of the twelve stages of area index 5, counted from zero, and compares
 * the game's stages with it. Each row gives area, stage, two points and the things the stage must
 * contain; the helpers that build those things and the comparison itself come from the shared
 * header. The single test hands the whole table to the fixture.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr float SIXTH = 1136.0f / 6.0f;

// The table is built on the first call and then returned by reference. The same function name
// occurs in sibling tests, and the unnamed namespace keeps the definitions apart when they are
// linked into one program.
const std::vector<StageLines>& stageLines()
{
    // Positions are centres, so a box at y 326.67 (640 * 2 / 3 - 100) and 40 high has its top at
    // 346.67; the first point of stage 7, at 366.67, lies 20 above it.
    static const std::vector<StageLines> lines = {
        // The gap right of the shelf takes the shelf's reported width: 299, not 300.
        {5,
         0,
         {THIRD, 420},
         {THIRD, 80},
         {floorWall(), box(418, 320, 836, 40), noDraw(568, 360, 1136, 40), noDraw(986, 169, 299, 340)}},
        {5, 1, {284, 365}, {284, 90}, {box(284, 320, 284, 40), belt(568, 40, 1136), noDraw(568, 160, 1136, 320)}},
        {5, 2, {234, 470}, {902, 470}, {box(284, 240, 150, 40), box(852, 240, 150, 40), noDraw(568, 480, 1136, 320)}},
        {5,
         3,
         {568, 280},
         {568, 80},
         {box(568, 240, 80, 40), box(568, 30, 2 * THIRD, 60), noDraw(568, 160, 1136, 330)}},
        {5,
         4,
         {284, 420},
         {1066, 80},
         {noDraw(568, 160, 1136, 320), rightWall(), box(568, 30, 284, 60), box(994, 30, 284, 60)}},
        {5,
         5,
         {100, 340},
         {1036, 340},
         {floorWall(), noDraw(1036, 320, 200, 640), box(100, 160, 200, 320), box(1036, 160, 200, 320),
          belt(518, 280, 636)}},
        {5, 6, {284, 280}, {852, 520}, {box(284, 160, 100, 40), box(568, 320, 100, 40), box(852, 480, 100, 40)}},
        {5, 7, {568, 640.0f * 2 / 3 - 60}, {568, 80}, {box(518, 640.0f * 2 / 3 - 100, 300, 40), box(618, 30, 300, 60)}},
        // Slab and post float half a unit up, placed from their reported heights.
        {5,
         8,
         {SIXTH, 192},
         {748, 82},
         {box(384, 30.5f, 1018, 60), box(568, 80.5f, 40, 160), noDraw(852, 320, 568, 640)}},
        {5,
         9,
         {250, 540},
         {250, 80},
         {box(284, 320, 568, 40), box(548, 370, 40, 100), box(968, 211.2f, 400, 422.4f), box(284, 30, 568, 60)}},
        {5,
         10,
         {168, 420},
         {918, 80},
         {box(THIRD, 80, 40, 200), box(2 * THIRD, 80, 40, 200), box(SIXTH + 10, 30, THIRD + 20, 60),
          box(5 * SIXTH - 10, 30, THIRD + 20, 60), noDraw(5 * SIXTH - 10, 320, THIRD + 20, 640)}},
        {5,
         11,
         {184, 420},
         {976, 80},
         {box(142, 30, 384, 60), box(994, 30, 384, 60), box(568, 110, 60, 220), box(568, 530, 60, 220),
          noDraw(894, 320, 598, 640)}},
    };
    return lines;
}

class StoryStageArea6Test : public StoryStageFixture {};

TEST_F(StoryStageArea6Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(stageLines());
}

} // namespace
