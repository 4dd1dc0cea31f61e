/*
 * Compares the stages of area index 4, built from boxes, polygons and regions closed to drawing,
 * with a table of expected positions and sizes.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr float SIXTH = 640.0f / 6.0f;
// The middle of the cup in stage 10, at about 807.3; its parts are placed relative to this, so
// they move as one. The left wall covers 697.3 to 737.3, and the lip on top starts at the same
// outer edge but runs to 767.3, so it juts 30 into the opening.
constexpr float CUP = 1136.0f * 2 / 3 + 50;

const std::vector<StageLines>& stageLines()
{
    // Built once, on the first call. Fractions are written with a float first so that nothing is
    // cut off: 640.0f * 2 / 3 gives 426.67, where whole numbers would give 426. In stage 0 the
    // ledges rise by 80 and alternate between x 518 and 618; being 100 wide, neighbours meet at
    // 568 without overlapping.
    static const std::vector<StageLines> lines = {
        {4,
         0,
         {518, 523},
         {618, 123},
         {box(618, 80, 100, 30), box(518, 160, 100, 30), box(618, 240, 100, 30), box(518, 320, 100, 30),
          box(618, 400, 100, 30), box(518, 480, 100, 30)}},
        {4,
         1,
         {227.2f, 390},
         {908.8f, 390},
         {box(227.2f, 320, 100, 40), box(454.4f, 320, 100, 40), box(681.6f, 320, 100, 40), box(908.8f, 320, 100, 40)}},
        {4, 2, {568, 292}, {568, 495}, {box(568, 260, 100, 30), box(568, 453, 100, 30)}},
        {4, 3, {284, 323}, {852, 323}, {box(284, 0, 100, 600), box(852, 0, 100, 600), box(568, 0, 150, 200)}},
        {4, 4, {568, 432}, {568, 222}, {box(568, 370, 100, 80), box(568, 100, 100, 200)}},
        {4,
         5,
         {100, 440},
         {718, 60},
         {polygon({{0, 0}, {0, 420}, {184, 420}, {668, 200}, {668, 0}}), box(743, 20, 150, 40)}},
        {4,
         6,
         {168, 170},
         {1018, 185},
         {floorWall(), polygon({{568, 30}, {868, 160}, {1136, 160}, {1136, 30}}), noDraw(1006, 400, 284, 480)}},
        {4,
         7,
         {428, 640.0f * 2 / 3 + 40},
         {608, 640.0f / 3 + 40},
         {noDraw(852, 320, 568, 640), box(428, 640.0f * 2 / 3, 284, 40), box(618, 640.0f / 3, 384, 40)}},
        {4,
         8,
         {143, 420},
         {1018, 132},
         {floorWall(), noDraw(568, 480, 568, 480), box(1136.0f * 5 / 6, 60, 1136.0f / 3, 100)}},
        // The post stands on its reported height: centre 140.5.
        {4, 9, {184, 320}, {976, 80}, {floorWall(), box(568, 140.5f, 60, 160), noDraw(568, 430, 568, 420)}},
        {4,
         10,
         {318, 340},
         {CUP, 60},
         {box(CUP - 75, SIXTH, 70, 40), box(CUP - 90, SIXTH / 2, 40, SIXTH), box(CUP, 10, 200, 40),
          box(CUP + 90, SIXTH / 2, 40, SIXTH), box(318, 300, 300, 40), noDraw(568, 160, 1136, 320)}},
        {4,
         11,
         {268, 360},
         {868, 360},
         {noDraw(568, 160, 1136, 320), box(868, 320, 1136.0f / 9, 40), box(268, 320, 1136.0f / 9, 40),
          box(468, 220, 1136.0f / 9, 40), box(668, 145, 1136.0f / 9, 40)}},
    };
    return lines;
}

class StoryStageArea5Test : public StoryStageFixture {};

TEST_F(StoryStageArea5Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(stageLines());
}

} // namespace
