/*
 * Holds the expected layout of twelve stages of one area as a table and checks the stages against
 * it. A row gives the area and stage index, two points, and then the shapes the stage should
 * contain. The table is built on the first call, made from the test body, and the same vector goes
 * to expectEveryStageMatches. A stage whose layout changes needs its row changed with it.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 17;

const std::vector<StageLines>& area18Lines()
{
    // The float literal matters: 1136.0f / 6 is 189.33, while integer division would give 189 and
    // shift the centres built from it.
    const float sixth = 1136.0f / 6;
    const float twoThirds = 640.0f * 2 / 3;
    // Boxes are placed by their centres. In stage 0 the boxes at heights 110 and 530, each 320
    // high, leave a gap from 270 to 370, which the noDraw area at 320 fills with its height of
    // 100. In stage 2, 559.5 is 640 - 161 / 2 and 220.5 is 60 + 321 / 2.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {268, 420},
         {868, 80},
         {box(368, 110, 40, 320), box(368, 530, 40, 320), box(768, 110, 40, 320), box(768, 530, 40, 320),
          noDraw(368, 320, 40, 100), noDraw(768, 320, 40, 100), floorWall()}},
        {AREA,
         1,
         {200, 200},
         {852, 530},
         {box(sixth, 25, THIRD, 50), box(0, 50, 50, 100), box(THIRD + sixth, 640.0f / 3 + 25, THIRD, 50),
          box(THIRD, 640.0f / 3 + 50, 50, 100), box(2 * THIRD + sixth, twoThirds + 25, THIRD, 50),
          box(2 * THIRD, twoThirds + 50, 50, 100)}},
        // Placed from the reported heights, one more than the bodies'.
        {AREA,
         2,
         {sixth - 100, 320},
         {5 * sixth, 80},
         {floorWall(), box(568, 559.5f, 40, 160), box(568, 220.5f, 40, 320), box(2 * THIRD, 250.5f, 40, 380)}},
        {AREA, 3, {284, 420}, {852, 220}, {box(234, 320, 468, 40), box(902, 320, 468, 40)}},
        {AREA,
         4,
         {568, twoThirds + 40},
         {568, 640.0f / 3 + 100},
         {box(568, twoThirds, 300, 40), box(438, twoThirds + 40, 40, 40), box(698, twoThirds + 40, 40, 40)}},
        {AREA,
         5,
         {568, twoThirds + 40},
         {568, 340},
         {noDraw(568, 320, 736, 640), box(568, twoThirds, 100, 40), box(568, 160, 100, 320), box(100, 30, 200, 60),
          box(1036, 30, 200, 60)}},
        {AREA, 6, {284, 360}, {1002, 320}, {box(284, 320, 568, 40), massed(circle(852, 320, 40), 1000)}},
        {AREA, 7, {284, 320}, {568, 320}, {circle(852, 320, 40)}},
        {AREA,
         8,
         {284, 360},
         {852, 360},
         {box(568, 110, 40, 220), box(568, 380, 40, 220), box(862, 290, 548, 40), box(274, 30, 548, 60)}},
        {AREA,
         9,
         {sixth + 100, 590},
         {5 * sixth - 100, 590},
         {massed(tinted(circle(sixth, 320, 40), {149, 149, 149}), 1000),
          massed(tinted(circle(5 * sixth, 320, 40), {149, 149, 149}), 1000), noDraw(568, 320, 284, 640)}},
        {AREA,
         10,
         {438, 420},
         {698, 420},
         {box(568, 480, 120, 40), box(568, 320, 40, 280), box(568, 160, 160, 40),
          noDraw(568, 320, 1136, (640.0f - 300) / 3)}},
        {AREA,
         11,
         {142, 370},
         {994, 370},
         {box(142, 30, 284, 60), box(446, 320, 284, 60), box(710, 30, 284, 60), box(994, 320, 284, 60),
          box(548, 145, 80, 290), box(1116, 145, 80, 290), noDraw(568, 495, 1136, 290)}},
    };
    return lines;
}

class StoryStageArea18Test : public StoryStageFixture {};

TEST_F(StoryStageArea18Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area18Lines());
}

} // namespace
