/*
 * Checks one area's twelve stages against a table of expected shapes and plays one of them through
 * with a drawn line. The table is built on first use and handed to the comparison by the fixture's
 * test. The play-through takes no part in that: it adds one solution to a parameterized suite, and
 * names its stage by plain indices rather than by the area constant.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

// Counted from zero: stage 10 of this area is 21 * 12 + 10 + 1 = 263 in the running count.
constexpr int AREA = 21;
const platform::Color3B STATIC_BYTES(149, 149, 149);
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

Thing bead(float x, float y)
{
    // Built on disc, not on circle as the bead of area index 18 is, and with a free height, since
    // the three beads of stage 10 follow a slope: each step of 50 to the right lowers the centre
    // by 10.
    return massed(tinted(movable(disc(x, y, 40)), MOVABLE_BYTES), 1000);
}

const std::vector<StageLines>& area22Lines()
{
    const float third = 640.0f / 3;
    // In stage 1 the upright at 842 is centred at 53.33 and 146.67 high, so its top is at 126.67,
    // level with the top of the bar at 106.67. In stage 3 the width 227.2 is a fifth of 1136, and
    // 113.6, half of it, sets the first box flush with the left edge.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {150, 2 * third + 10},
         {986, 360},
         {box(150.5f, 320, 300, 40), box(985.5f, 320, 300, 40), noDraw(568, 320, 100, 640)}},
        {AREA,
         1,
         {284, 540},
         {752, 50},
         {floorAt(752, 2 * third), box(184.5f, 2 * third, 368, 40), box(752, 640.0f / 6, 200, 40),
          box(752, 10, 200, 40), box(842, 640.0f / 12, 40, 640.0f / 6 + 40), noDraw(568, third / 2, 1136, third)}},
        {AREA,
         2,
         {80, 120},
         {568, 520},
         {leftWall(), rightWall(), noDraw(568, 520, 142, 260), tinted(box(222, 30, 384, 60), STATIC_BYTES),
          tinted(box(1014, 220, 184, 40), STATIC_BYTES), tinted(box(568, 370, 142, 40), STATIC_BYTES),
          tinted(box(477, 495, 40, 290), STATIC_BYTES)}},
        {AREA,
         3,
         {113.6f, 380},
         {795.2f, 380},
         {box(113.6f, 340, 227.2f, 40), box(1022.4f, 340, 227.2f, 40), box(568, 340, 227.2f, 40),
          noDraw(568, 320, 227.2f, 640)}},
        {AREA,
         4,
         {200, 80},
         {80, 80},
         {box(0, 20.5f, 618, 40), box(932, 20.5f, 408, 40), box(588, 480, 40, 520), noDraw(284, 320, 568, 640),
          leftWall(), rightWall()}},
        {AREA,
         5,
         {284, 480},
         {852, 160},
         {noDraw(284, 160, 568, 320), noDraw(852, 480, 568, 320), box(852, 30, 468, 60)}},
        {AREA,
         6,
         {284, 80},
         {284, 505},
         {floorWall(), leftWall(), rightWall(), noDraw(250, 475, 438, 330), box(234, 290, 468, 40)}},
        {AREA,
         7,
         {150, third + 40},
         {986, 2 * third + 40},
         {floorAt(568, third), box(117.5f, third, 234, 40), box(1018.5f, 2 * third, 234, 40), noDraw(568, 320, 40, 640),
          noDraw(994, 320, 284, 640)}},
        {AREA,
         8,
         {284, 540},
         {244, 280},
         {floorAt(752, 320), box(184.5f, 2 * third, 368, 40), box(274, 330, 200, 30), box(274, 230, 200, 30),
          box(189, 280, 30, 120), noDraw(568, 320, 1136, third)}},
        {AREA,
         9,
         {309, 400},
         {827, 400},
         {box(568, 350.5f, 568, 60), box(125, 30, 250, 60), box(1036, 30, 250, 60), box(568, 480, 40, 320),
          floorAt(568, 30), withOpacity(noDraw(568, 320, 568, 640), 120)}},
        {AREA,
         10,
         {100, 520},
         {468, 440},
         {floorAt(780, 280), polygon({{0, 0}, {0, 470}, {568, 380}, {568, 0}}), bead(284, 480), bead(334, 470),
          bead(234, 490), noDraw(284, 320, 568, 640), rightWall()}},
        {AREA,
         11,
         {150, third + 50},
         {986, 360},
         {floorAt(568, third), box(117.5f, third, 234, 40), box(1018.5f, 320, 234, 40), noDraw(568, 320, 40, 640),
          noDraw(994, 320, 284, 640), rightWall(), leftWall(), box(994, 619.5f, 284, 40)}},
    };
    return lines;
}

class StoryStageArea22Test : public StoryStageFixture {};

TEST_F(StoryStageArea22Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area22Lines());
}

// Stage 263: a bar laid over the rotating board catches the balls as they roll off the slope.
const Solution SOLUTIONS[] = {
    {{21, 10}, {{762, 361}, {984, 350}}},
};

// ValuesIn makes one play-through for each entry of the array, so another solved stage needs only
// another entry.
INSTANTIATE_TEST_SUITE_P(AreasNineteenToTwentyTwo, StoryPlayThroughAreas19To22Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
