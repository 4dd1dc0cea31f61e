/*
 * Checks one area's twelve stages against a table of expected shapes. Half of the rows share one
 * sloping ground, and most of the rest of the shapes come from small builders for sticks and
 * discs, so that mass, tint and motion are set in one place for each kind. Changing a builder
 * changes the expectation for every row that uses it.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 20;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

Thing slope()
{
    // The top edge climbs from 60 at the left to 320 at the right, so it passes 190 at x 568. The
    // disc of stage 4, centred there at 250 with radius 60, has its lowest point at exactly that
    // height.
    return polygon({{0, 0}, {0, 60}, {1136, 320}, {1136, 0}});
}

// A stick from its top down to 80 lower, held until the start.
Thing stick(float x, float top)
{
    // The lower end follows from the top, so the rows of stage 0 interlock: sticks from 700 end at
    // 620, where the shifted row between them begins.
    return movable(boldLine({{x, top}, {x, top - 80}}));
}

Thing movableDisc(float x, float y, float radius)
{
    return massed(tinted(movable(circle(x, y, radius)), MOVABLE_BYTES), 1000);
}

// The discs that never move carry the mass all the same.
Thing fixedDisc(float x, float y, float radius)
{
    // No movable wrapper and no tint here, which is what sets these discs apart from movableDisc.
    return massed(circle(x, y, radius), 1000);
}

const std::vector<StageLines>& area21Lines()
{
    // In stages 10 and 11 the two noDraw areas beside a disc are 260 high and centred at 130 and
    // 510. They cover 0 to 260 and 380 to 640, leaving a band of 120 around the disc's height of
    // 320.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {284, 160},
         {852, 280},
         {floorWall(), stick(163, 700), stick(433, 700), stick(703, 700), stick(973, 700), stick(163, 520),
          stick(433, 520), stick(703, 520), stick(973, 520), stick(163, 340), stick(433, 340), stick(703, 340),
          stick(298, 620), stick(568, 620), stick(838, 620), stick(298, 440), stick(568, 440), stick(838, 440),
          slope()}},
        // The area follows the bar's reported width, 201.
        {AREA, 1, {568, 320}, {568, 578}, {slope(), box(568, 480, 200, 40), noDraw(568, 578, 201, 160)}},
        {AREA,
         2,
         {163, 320},
         {973, 320},
         {floorWall(), movableDisc(163, 540, 20), movableDisc(433, 540, 20), movableDisc(703, 540, 20),
          movableDisc(973, 540, 20), movableDisc(433, 320, 20), movableDisc(703, 320, 20), movableDisc(298, 440, 20),
          movableDisc(568, 440, 20), movableDisc(838, 440, 20), movableDisc(298, 220, 20), movableDisc(568, 220, 20),
          slope()}},
        {AREA, 3, {THIRD, 340}, {2 * THIRD, 420}, {slope(), movableDisc(568, 380, 60)}},
        {AREA, 4, {THIRD, 170}, {2 * THIRD, 260}, {slope(), movableDisc(568, 250, 60)}},
        {AREA, 5, {284, 155}, {852, 280}, {slope(), noDraw(284, 320, 568, 640)}},
        {AREA, 6, {334, 380}, {802, 380}, {box(334, 20, 668, 40), box(802, 340, 668, 40), noDraw(568, 500, 1136, 280)}},
        {AREA, 7, {568, 360}, {568, 220}, {box(568, 320, 468, 40), noDraw(568, 320, 568, 320)}},
        // The post hangs from the top edge by its reported height, 261.
        {AREA,
         8,
         {268, 470},
         {868, 470},
         {fixedDisc(568, 300, 40), box(568, 509.5f, 40, 260), noDraw(568, 510, 668, 260)}},
        {AREA,
         9,
         {368, 400},
         {768, 400},
         {box(284, 320, 284, 40), noDraw(284, 470, 284, 340), box(852, 320, 284, 40), noDraw(852, 470, 284, 340),
          fixedDisc(568, 320, 20)}},
        {AREA,
         10,
         {164, 320},
         {504, 320},
         {fixedDisc(334, 320, 30), box(738, 160, 60, 200), box(1106, 160, 60, 200), box(922, 30, 428, 60),
          noDraw(334, 130, 300, 260), noDraw(334, 510, 300, 260)}},
        {AREA,
         11,
         {368, 320},
         {768, 320},
         {fixedDisc(568, 320, 30), noDraw(568, 130, 400, 260), noDraw(568, 510, 400, 260)}},
    };
    return lines;
}

class StoryStageArea21Test : public StoryStageFixture {};

TEST_F(StoryStageArea21Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area21Lines());
}

} // namespace
