// The lines of the story's first four areas, whose stages share one table, and the indexes outside the story.
#include "tests/game/area/StoryStageLines.h"

#include "game/area/AreaSelector.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

// Compares the built stages of areas 0 to 3 with a table of expected layouts, then probes the
// stage lookup just inside and outside its valid indexes. A row holds the area, the stage index,
// two points and a list of shapes made by small helper calls. The first test passes the whole
// table to the fixture, which does the comparing; the second leaves the table alone and asks
// AreaSelector directly. LEDGE, THIRD less 80, is the third argument of the boxes in stages 3 and
// 4 of area 1.
const float LEDGE = THIRD - 80.0f;

// Gives the 48 rows in order, twelve for each area from 0 to 3. The caller gets a reference to one
// shared table that lives until the program ends, so nothing is copied and nobody can change it.
const std::vector<StageLines>& stageLines()
{
    // Built on the first call and reused afterwards, so the shape helpers run then and not at
    // program start. Many numbers are fractions of 1136: stage 9 of area 1 sets its boxes at
    // fifths (227.2, 454.4, 681.6, 908.8) in three rows, twelve in all, and 189.33 in stage 8 is
    // 1136 / 6 rounded. In stage 8 of area 0 the two boxes stand THIRD + 1 apart while their third
    // argument is THIRD, one unit less. Stages 8 and 11 of area 2 hold identical values, so
    // swapping those two would go unnoticed here.
    static const std::vector<StageLines> lines = {
        {0, 0, {318, 420}, {818, 420}, {floorWall()}},
        {0, 1, {318, 420}, {818, 80}, {floorWall()}},
        {0, 2, {318, 80}, {818, 80}, {floorWall()}},
        {0, 3, {318, 420}, {818, 420}, {polygon({{388, 58}, {568, 270}, {748, 58}}), floorWall()}},
        {0, 4, {234, 222}, {836, 80}, {polygon({{0, 60}, {0, 200}, {THIRD, 200}, {568, 60}}), floorWall()}},
        {0, 5, {370, 80}, {766, 80}, {box(174, 103, 348, 90), box(962, 103, 348, 90), floorWall()}},
        {0, 6, {284, 400}, {852, 140}, {floorWall(), box(204, 218, 408, 320), box(932, 88, 408, 60)}},
        {0,
         7,
         {234, 80},
         {936, 192},
         {polygon({{468, 60}, {752, 170}, {752, 60}}), box(944, 85, 384, 170), floorWall()}},
        {0,
         8,
         {THIRD, 442},
         {2 * THIRD, 112},
         {box(568 - (THIRD + 1) / 2, 210.5f, THIRD, 420), box(568 + (THIRD + 1) / 2, 45.5f, THIRD, 90)}},
        {0, 9, {284, 342}, {852, 342}, {box(284, 300, 268, 40), box(852, 300, 268, 40), floorWall()}},
        {0,
         10,
         {292, 222},
         {844, 222},
         {box(157, 100, 314, 200), box(385, 80, 142, 160), box(979, 100, 314, 200), box(751, 80, 142, 160)}},
        {0, 11, {568, 292.5f}, {568, 80}, {box(568, 250, 368, 40), floorWall()}},
        {1, 0, {284, 330}, {802, 330}, {box(802, 80, 668, 320)}},
        {1, 1, {268, 420}, {868, 420}, {floorWall(), polygon({{768, 60}, {368, 60}, {568, 400}}, {568, 300})}},
        {1, 2, {284, 432}, {852, 272}, {box(284, 370, 100, 80), box(852, 210, 100, 80)}},
        {1, 3, {304, 320}, {832, 320}, {box(309.83f, 280, LEDGE, 40), box(826.17f, 280, LEDGE, 40)}},
        {1, 4, {304, 360}, {832, 360}, {box(826.17f, 280, LEDGE, 40)}},
        {1, 5, {284, 362}, {852, 322}, {box(284, 150, 200, 300), box(852, 150, 200, 300)}},
        {1, 6, {408, 420}, {728, 420}, {polygon({{718, 290}, {568, 160}, {418, 290}, {568, 420}}, {568, 320})}},
        {1,
         7,
         {142, 390},
         {994, 390},
         {box(142, 185, 284, 370), box(994, 185, 284, 370), box(816.5f, 150, 71, 300), box(745.5f, 115, 71, 230),
          box(674.5f, 80, 71, 160)}},
        {1, 8, {189.33f, 470}, {946.67f, 83.33f}, {floorWall(), box(334, 428, 668, 40), box(802, 234, 668, 40)}},
        {1,
         9,
         {227.2f, 535},
         {908.8f, 215},
         {box(227.2f, 160, 60, 60), box(227.2f, 320, 60, 60), box(227.2f, 480, 60, 60), box(454.4f, 160, 60, 60),
          box(454.4f, 320, 60, 60), box(454.4f, 480, 60, 60), box(681.6f, 160, 60, 60), box(681.6f, 320, 60, 60),
          box(681.6f, 480, 60, 60), box(908.8f, 160, 60, 60), box(908.8f, 320, 60, 60), box(908.8f, 480, 60, 60)}},
        {1, 10, {568, 311}, {568, 62}, {box(568, 270, 318, 40), box(568, 20, 568, 40)}},
        {1,
         11,
         {388, 377},
         {748, 377},
         {floorWall(), boldLine({{368, 50}, {368, 350}, {768, 350}, {768, 50}}),
          boldLine({{418, 185}, {418, 285}, {518, 285}, {518, 185}, {418, 185}}), boldLine({{468, 285}, {468, 185}}),
          boldLine({{418, 235}, {518, 235}}), boldLine({{618, 50}, {618, 260}, {718, 260}, {718, 50}}),
          circle(698, 120, 5)}},
        {2, 0, {368, 85}, {768, 85}, {noDraw(568, 160, 568, 320), floorWall()}},
        {2, 1, {368, 85}, {768, 85}, {noDraw(568, 320, 568, 640), floorWall()}},
        {2, 2, {368, 360}, {768, 85}, {noDraw(568, 320, 568, 640), box(368, 320, 40, 40), floorWall()}},
        {2,
         3,
         {268, 420},
         {868, 85},
         {noDraw(568, 160, 1136, 320), box(209.5f, 30.5f, 418, 60), box(926.5f, 30.5f, 418, 60)}},
        {2,
         4,
         {234, 82},
         {836, 142},
         {polygon({{568, 60}, {681.6f, 120}, {1136, 120}, {1136, 60}}, {0, 60}), floorWall(),
          noDraw(852, 320, 568, 640)}},
        {2,
         5,
         {218, 420},
         {918, 85},
         {box(568, 60, 40, 320), box(568, 580, 40, 320), noDraw(872, 320, 568, 640), floorWall()}},
        {2,
         6,
         {260, 374},
         {876, 374},
         {belt(568, 322, THIRD), box(882.83f, 320, THIRD - 120, 64), box(251.17f, 320, THIRD - 120, 64)}},
        {2,
         7,
         {142, 374},
         {986, 242},
         {belt(508, 320, THIRD), box(985.03f, 32.5f, THIRD - 40, 64), box(150.97f, 320, THIRD - 40, 64)}},
        {2, 8, {518, 374}, {986, 242}, {belt(518, 320, THIRD), box(985.03f, 110.5f, THIRD - 40, 220)}},
        {2, 9, {426, 520}, {942.88f, 373}, {belt(418.67f, 320, THIRD), box(927.03f, 320, THIRD - 60, 62)}},
        {2, 10, {284, 375}, {100, 90}, {belt(284, 320, 568), belt(568, 35, 1136)}},
        {2, 11, {518, 374}, {986, 242}, {belt(518, 320, THIRD), box(985.03f, 110.5f, THIRD - 40, 220)}},
        {3,
         0,
         {248, 283},
         {718, 82},
         {floorWall(), laser(738, 215, 273), box(548, 110, 80, 220), box(1012, 110, 248, 220), box(254, 130, 508, 260),
          switchAt(548, 230)}},
        {3,
         1,
         {568, 362},
         {568, 62},
         {laser(573, 160, 558), box(568, 320, 468, 40), box(568, 20, 568, 40), box(142, 160, 284, 40),
          box(994, 160, 284, 40), switchAt(223, 190)}},
        {3,
         2,
         {242, 460},
         {852, 80},
         {box(192, 420, 384, 40), box(718, 220, 284, 40), box(852, 30, 568, 60), laser(304, 220, 568),
          laser(994, 220, 284), switchAt(668, 250)}},
        {3,
         3,
         {284, 296},
         {284, 85},
         {box(284, 252, 568, 40), box(1036, 160, 200, 220), laser(772, 252, 368), switchAt(916, 70), floorWall()}},
        {3, 4, {318, 420}, {818, 420}, {laser(568, 96, 1336), floorWall()}},
        {3, 5, {284, 320}, {852, 342}, {laser(568, 96, 1336), floorWall(), box(852, 160, 100, 320)}},
        {3, 6, {150, 328}, {986, 328}, {floorAt(568, 288), box(149.9f, 288, 198.8f, 40), box(986.1f, 288, 198.8f, 40)}},
        {3,
         7,
         {150, 328},
         {986, 328},
         {floorAt(416, 288), floorAt(720, 288), box(102.5f, 288, 284, 40), box(1033.5f, 288, 284, 40)}},
        {3,
         8,
         {150, 328},
         {986, 328},
         {floorAt(568, 236.8f), box(149.9f, 288, 198.8f, 40), box(986.1f, 288, 198.8f, 40)}},
        {3, 9, {150, 360}, {528, 60}, {floorAt(568, 320), box(82.5f, 320, 284, 40), box(528, 20, 284, 40)}},
        {3, 10, {150, 210}, {986, 330}, {floorAt(588, 170), box(1053.5f, 290, 284, 40), box(142.5f, 170, 284, 40)}},
        {3,
         11,
         {284, 426},
         {284, 82},
         {floorAt(862, 396.8f), floorAt(862, 50), box(274, 384, 568, 40), box(274, 40, 568, 40)}},
    };
    return lines;
}

// Adds nothing to the fixture but gives these tests a suite of their own, since gtest does not
// allow TEST_F and TEST_P tests to share one suite.
class StoryStageTest : public StoryStageFixture {};

// All rows go through in a single call, so gtest reports one result for the 48 stages together.
// Changing a stage in areas 0 to 3 means changing its row as well; later areas have no rows in
// this table.
TEST_F(StoryStageTest, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(stageLines());
}

// Both ends of each range are probed, because an off-by-one slip in a bounds check shows up there
// first.
TEST_F(StoryStageTest, IndexesOutsideAnAreaAndUnknownAreasBuildNothing)
{
    // Each pair breaks one bound and keeps the other number valid, so a null result can be put
    // down to that number alone: -1 and 12 lie just outside the indexes 0 to 11, and areas -1 and
    // 43 just outside 0 to 42. The type is spelled out because a range-based for cannot deduce an
    // element type from nested braces.
    for (const stage::Information& stage :
         {stage::Information(0, -1), stage::Information(0, 12), stage::Information(-1, 0), stage::Information(43, 0)}) {
        EXPECT_EQ(AreaSelector::getStageInArea(stage), nullptr) << stage.area << "/" << stage.stage;
    }
    // Areas 0 and 42 are the first and last that have stages, so adding an area moves the upper
    // limit and the numbers 42 and 43 in this test with it.
    EXPECT_EQ(AreaSelector::getStageNumInArea(0), 12);
    EXPECT_EQ(AreaSelector::getStageNumInArea(42), 12);
    // An unknown area reports zero stages, so a loop that runs up to this count simply does
    // nothing for it.
    EXPECT_EQ(AreaSelector::getStageNumInArea(43), 0);
    EXPECT_EQ(AreaSelector::getStageNumInArea(-1), 0);
}

} // namespace
