/*
 * Checks the twelve stages of area index 26, in which lifts of several sizes run up, down or
 * across, against a table written out by hand. area27Lines is the whole of the expectation: liftBy
 * takes a move where the shared lift takes an end point, and of gives the decimal shares of W and
 * H. The single test passes the table to expectEveryStageMatches, so a change to a stage's layout
 * needs the same change in its row.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 26;
constexpr float W = 1136.0f;
constexpr float H = 640.0f;

// A decimal share of a length: double first, then single precision.
float of(double fraction, float length)
{
    return static_cast<float>(fraction * length);
}

// A lift that runs by move from its start.
Thing liftBy(Size size, Vec2 start, Vec2 move, float duration)
{
    return lift(size, start, start + move, duration);
}

const std::vector<StageLines>& area27Lines()
{
    // Used by stages 0 to 2, whose lifts start at 0.3 H = 192 and end at 512. In stage 2 a second
    // lift starts at 512 and comes down by the same 320 in the same second, so the two swap
    // heights.
    const Vec2 rise(0, H / 2);
    // Comes to 142. In stage 10 the lift is a square of this side at x = 923, so its right edge at
    // 994 meets the ledge, which begins at 993.5. It goes up by H, from 71 to 711.
    const float side = W / 8;
    // Some sideways lifts have their moves cut to their own width, so that they stop at a border.
    // In stage 5 a lift 200 wide goes from 100 to 1036 and so from edge to edge; in stage 7 one
    // 140 wide starts against the right edge and stops at 638, with its left side on the middle of
    // the level, 568.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {240, of(0.7, H) + 42},
         {896, of(0.3, H) + 42},
         {box(240, of(0.7, H), 120, 40), box(896, of(0.3, H), 120, 40),
          liftBy(Size(200, 200), Vec2(568, of(0.3, H)), rise, 2), noDraw(568, 320, 568, 640)}},
        {AREA,
         1,
         {150, of(0.3, H) + 42},
         {986, of(0.7, H) + 42},
         {box(150, of(0.3, H), 300, 40), box(986, of(0.7, H), 300, 40),
          liftBy(Size(200, 200), Vec2(of(0.57, W), of(0.3, H)), rise, 2), noDraw(of(0.75, W), 320, of(0.7, W), 640)}},
        {AREA,
         2,
         {150, of(0.4, H) + 42},
         {986, of(0.6, H) + 42},
         {box(150, of(0.4, H), 300, 40), box(986, of(0.6, H), 300, 40),
          liftBy(Size(100, 100), Vec2(568, of(0.3, H)), rise, 1),
          liftBy(Size(100, 100), Vec2(of(0.65, W), of(0.8, H)), Vec2(0, -H / 2), 1),
          noDraw(of(0.75, W), 320, of(0.7, W), 640)}},
        {AREA,
         3,
         {368, of(0.8, H)},
         {768, 85},
         {noDraw(568, 320, 568, 640), liftBy(Size(120, 60), Vec2(368, of(0.4, H)), Vec2(0, of(0.3, H)), 1.5f),
          floorWall()}},
        {AREA,
         4,
         {168, 420},
         {968, of(0.72, H)},
         {box(THIRD, 80, 40, 200), box(2 * THIRD, 80, 40, 200), box(W / 6 + 10, 30, THIRD + 20, 60),
          box(5 * W / 6 - 10, 30, THIRD + 20, 60),
          liftBy(Size(120, 60), Vec2(968, of(0.3, H)), Vec2(0, of(0.3, H)), 1.5f), noDraw(852, 320, 568, 640)}},
        // The triangle stands on the measured floor less 2; the measuring wall is not added.
        {AREA,
         5,
         {284, 160},
         {852, 160},
         {polygon({{388, 58}, {568, 320}, {748, 58}}), liftBy(Size(200, 200), Vec2(100, 510), Vec2(W - 200, 0), 2),
          noDraw(568, of(0.75, H) + 75, 1136, 320), floorWall()}},
        {AREA,
         6,
         {568, 462},
         {986, 82},
         {box(W / 4 + 50, 420, W / 2 + 100, 40), box(150, 220, 300, 40), box(852, 220, 568, 40), box(802, 30, 668, 60),
          laser(268.0f / 2 + 320, 220, 268), switchAt(150, 250),
          liftBy(Size(120, 120), Vec2(of(0.7, W), 130), Vec2(-W / 2, 0), 4)}},
        {AREA,
         7,
         {5 * W / 6, 560},
         {1036, 80},
         {floorWall(), box(2 * THIRD, 320, 2 * THIRD, 40), box(THIRD, 270, 40, 140), box(568, 110, 40, 100),
          liftBy(Size(140, 140), Vec2(W - 70, 230), Vec2(-(W / 2 - 140), 0), 3), noDraw(852, 152, 608, 370)}},
        {AREA,
         8,
         {W / 6, 200},
         {5 * W / 6 + 150, 80},
         {floorWall(), box(2 * THIRD, 640, 80, 400), box(2 * THIRD, 0, 80, 700),
          liftBy(Size(200, 200), Vec2(2 * THIRD + 140, 160), Vec2(0, 380), 3),
          noDraw(5 * W / 6, 320, THIRD + 80, 640)}},
        {AREA,
         9,
         {468, 370},
         {668, 370},
         {floorWall(), box(568, 240, 60, 520), box(568, 240, 520, 60),
          liftBy(Size(200, 120), Vec2(100, 560), Vec2(W - 200, 0), 3), noDraw(568, 580, 1136, 160)}},
        {AREA,
         10,
         {150, H / 3 + 40},
         {1056, 2 * H / 3 + 40},
         {floorAt(568, H / 3), box(117.5f, H / 3, 234, 40), box(W - (side + 1) / 2, 2 * H / 3, side, 40),
          noDraw(568, 320, 40, 640), noDraw(7 * W / 8, 320, W / 4, 640),
          liftBy(Size(side, side), Vec2(3 * W / 4 + side / 2, side / 2), Vec2(0, H), 3)}},
        {AREA,
         11,
         {W / 10, 380},
         {9 * W / 10 - W / 5, 380},
         {box(W / 10, 340, W / 5, 40), box(9 * W / 10, 340, W / 5, 40), noDraw(568, 320, W / 5, 640),
          liftBy(Size(W / 5, W / 5), Vec2(568, 0), Vec2(0, H), 2)}},
    };
    return lines;
}

class StoryStageArea27Test : public StoryStageFixture {};

TEST_F(StoryStageArea27Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area27Lines());
}

} // namespace
