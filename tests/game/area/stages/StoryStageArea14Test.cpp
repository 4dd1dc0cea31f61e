/*
 * Describes the twelve stages at area index 13 and looks more closely at where one of them, the
 * arch, comes to stand. Small builders draw the figures that several rows share, each relative to
 * a centre or base point, so the balls' places in a row have to move along with the figure. The
 * second test reads the arch's points back from the physics shapes of the built stage instead of
 * going through the table.
 */
#include "tests/game/area/StoryStageLines.h"

#include "platform/physics/PhysicsShapeCircle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 13;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const platform::Color3B STATIC_BYTES(149, 149, 149);
const float W = 1136.0f;
const float H = 640.0f;

// A square of side 180 with two shelves, drawn as one line. It runs out along each shelf and back
// again, hence the repeated points. The upper shelf leaves the left side and the lower one the
// right side, each stopping 60 short of the opposite wall. Rows place the balls 60 left and above,
// and 60 right and below, of the centre.
Thing zigzag(float cx, float cy)
{
    return movable(boldLine({{cx + 90, cy + 90},
                             {cx - 90, cy + 90},
                             {cx - 90, cy + 30},
                             {cx + 30, cy + 30},
                             {cx - 90, cy + 30},
                             {cx - 90, cy - 90},
                             {cx + 90, cy - 90},
                             {cx + 90, cy - 30},
                             {cx - 30, cy - 30},
                             {cx + 90, cy - 30},
                             {cx + 90, cy + 90}}));
}

// The base point is where the prongs meet, not the foot, which is 100 lower. The line returns to
// it between strokes. Row 3 puts each ball between the middle prong and an outer one: 244 is 40
// left of the first base at 284, and 892 is 40 right of the second at 852.
Thing trident(float bx, float by)
{
    return movable(boldLine({{bx - 75, by + 200},
                             {bx - 75, by},
                             {bx, by},
                             {bx, by + 300},
                             {bx, by},
                             {bx + 75, by},
                             {bx + 75, by + 200},
                             {bx + 75, by},
                             {bx, by},
                             {bx, by - 100},
                             {bx - 50, by - 100},
                             {bx + 50, by - 100}}));
}

// Takes both sides first and then the two heights, bottom before rim; the top stays open.
Thing cup(float left, float right, float bottom, float rim)
{
    return tinted(movable(boldLine({{left, rim}, {left, bottom}, {right, bottom}, {right, rim}})), MOVABLE_BYTES);
}

// The arch of 181 points about the origin, its node moved to (747.33, 270).
Thing arch()
{
    // The mean of the points is about 176.42 above the circle's centre, so placing that mean at y
    // 270 leaves the centre, and with it both ends, at 93.58.
    return movable(boldLineAt(arc({0, 0}, W / 3 - 100, 0, 180), {W * 2 / 3 - 10, H / 2 - 50}));
}

const std::vector<StageLines>& area14Lines()
{
    // Built once, on the first call. In row 7 the box is 480 high about y 240 and the noDraw area
    // 160 high about y 560, so the two meet at 480 and fill the column up to the top of the
    // screen.
    static const std::vector<StageLines> lines = {
        {AREA, 0, {508, 380}, {628, 260}, {floorWall(), zigzag(568, 320)}},
        {AREA,
         1,
         {508, 380},
         {628, 260},
         {massed(tinted(disc(568, H * 3 / 4 + 40, 80), STATIC_BYTES), 1000), zigzag(568, 320)}},
        {AREA, 2, {508, 219}, {628, 99}, {floorWall(), zigzag(568, 159)}},
        {AREA, 3, {244, 460}, {892, 460}, {trident(W / 4, 360), trident(W * 3 / 4, 360), floorWall()}},
        {AREA, 4, {W * 2 / 3 - 10, 80}, {200, 80}, {floorWall(), arch()}},
        {AREA, 5, {284, 100}, {852, 100}, {floorWall(), cup(802, 902, 70, 480), cup(234, 334, 70, 480)}},
        {AREA,
         6,
         {994, 540},
         {222, 540},
         {box(568, 30.5f, 284, 60), box(142.5f, 480, 284, 40), noDraw(568, 60, W, 320), noDraw(142, 480, 284, 520)}},
        {AREA,
         7,
         {568, 80},
         {W * 11 / 12 - 50, H * 7 / 8 + 40},
         {floorWall(), rightWall(), noDraw(W * 11 / 12, H * 7 / 8, W / 6, H / 4),
          box(W * 11 / 12, H * 3 / 8, W / 6, H * 3 / 4)}},
        {AREA,
         8,
         {568, 80},
         {568, 360},
         {floorWall(), noDraw(568, 490, 165, 300), box(568, 320, 240, 40), box(468, 360.5f, 40, 80),
          box(668, 360.5f, 40, 80)}},
        {AREA, 9, {568, 80}, {568, 360}, {floorWall(), noDraw(568, 490, W, 300), box(568, 320, 200, 40)}},
        {AREA,
         10,
         {284, 420},
         {852, 420},
         {floorWall(), cup(194, 374, 345, 520), box(284, 320, 200, 40), cup(762, 942, 345, 520),
          box(852, 320, 200, 40)}},
        {AREA,
         11,
         {568, 100},
         {568, 360},
         {floorWall(), cup(478, 658, 65, 265), box(568, 320, 200, 40), noDraw(568, 320, 200, H)}},
    };
    return lines;
}

class StoryStageArea14Test : public StoryStageFixture {};

TEST_F(StoryStageArea14Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area14Lines());
}

// The arch is placed by the mean of its points, not its circle's centre: its round ends
// land 33.58 above the floor's top, at (468.67, 93.58) and (1026, 93.58).
TEST_F(StoryStageArea14Test, TheArchStandsWhereTheMeanOfItsPointsIsPlaced)
{
    Level* level = AreaSelector::getStageInArea({AREA, 4});
    // Stops the test here, as the next line already uses the level.
    ASSERT_NE(level, nullptr);
    // Row 4 lists the floor first and the arch second, hence index 1. Another thing put before the
    // arch would shift it.
    Node* line = stageChildren(level).at(1);
    std::vector<Vec2> tips;
    for (platform::PhysicsShape* shape : line->getPhysicsBody()->getShapes()) {
        // The body carries other shapes besides the circles; there is one circle per point of the
        // line, so the circles alone give the points back.
        if (dynamic_cast<platform::PhysicsShapeCircle*>(shape) != nullptr) {
            tips.push_back(line->getPosition() + shape->getOffset());
        }
    }
    // One point per degree from 0 to 180, both included. It has to be an ASSERT, since front(),
    // back() and index 90 below need the points to exist.
    ASSERT_EQ(tips.size(), 181u);
    expectNear(tips.front(), Vec2(1026, 93.58f), "first point");
    // Index 90 is the point at 90 degrees, a radius of 278.67 above the ends: 93.58 + 278.67 =
    // 372.25.
    expectNear(tips[90], Vec2(747.33f, 372.25f), "top");
    expectNear(tips.back(), Vec2(468.67f, 93.58f), "last point");
}

} // namespace
