/*
 * Checks the twelve stages at area index 28, built from staircases, hexagons and valleys of heavy
 * circles. Small builders return single objects or lists, and joined puts a stage's extra objects
 * behind a shared list, so several rows reuse the same scenery. The layout test compares the whole
 * table, while the second test starts one valley stage and watches its circles drop. That test
 * relies on the number and order of circles which valleyWithRow produces.
 */
#include "tests/game/area/StoryStageLines.h"

#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 28;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const float W = 1136.0f;
const float H = 640.0f;

std::vector<Thing> staircase()
{
    std::vector<Thing> steps;
    // The steps share their right edge at W and each starts 200 further right than the one below.
    // For k = 0 the centre is 736 and the width 800, so it covers 336 to 1136 at heights 60 to
    // 120; for k = 3 it covers 936 to 1136 at 240 to 300.
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<float>(i);
        steps.push_back(box(W - 400 + 100 * k, 90 + 60 * k, 800 - 200 * k, 60));
    }
    return steps;
}

Thing topStepArea()
{
    // Lies exactly over the top step: x from 936 to 1136, and y from that step's upper side at 300
    // to 670, which is past the top of the stage.
    return noDraw(W - 100, H / 2 + 165, 200, H - 270);
}

// The hexagon about (x, y) open at the top or bottom, its opening edges g off the centre line.
Thing hexagon(float x, float y, bool openAtTop, float g)
{
    // The path starts and ends at the open side, and the gap between its ends is 2 * g. With g =
    // 50 the gap is 100, as long as the closed edge opposite; with g = 30 it narrows to 60.
    const float open = openAtTop ? y + 75 : y - 75;
    const float closed = openAtTop ? y - 75 : y + 75;
    return movable(
        boldLine({{x - g, open}, {x - 100, y}, {x - 50, closed}, {x + 50, closed}, {x + 100, y}, {x + g, open}}));
}

Thing weight(float x, float y)
{
    return massed(tinted(movable(disc(x, y, 80)), MOVABLE_BYTES), 1000);
}

std::vector<Thing> valleyWithRow(float y, bool withCross)
{
    // The two triangles meet at the middle of the floor and rise to H / 2 at the sides, so the
    // ground slopes inwards from both edges.
    std::vector<Thing> things = {polygon({{0, 0}, {0, H / 2}, {W / 2, 0}}),
                                 polygon({{W - W / 2, 0}, {W, H / 2}, {W, 0}})};
    for (int k = 0; k <= 4; ++k) {
        // Five circles at x = 308, 438, 568, 698 and 828. At 130 apart and 80 across, neighbours
        // have 50 between them.
        things.push_back(weight(W / 2 - 2 * 130 + 130 * static_cast<float>(k), y));
    }
    if (withCross) {
        // One circle above and one below the middle of the row, making seven. The upper one comes
        // sixth, which is the position the valley test reads.
        things.push_back(weight(568, y + 130));
        things.push_back(weight(568, y - 130));
    }
    return things;
}

std::vector<Thing> joined(std::vector<Thing> first, const std::vector<Thing>& second)
{
    // The first list is taken by value, so appending to it leaves the caller's list as it was.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<StageLines>& area29Lines()
{
    const Vec2 onTopStep(W - 100, ofHeight(0.7) + 42);
    const Vec2 framed(ofWidth(0.8), 404);
    const Vec2 high(ofWidth(0.8) - 120, 146 + ofHeight(0.6));
    const float c = W / 6;
    // 410, the height of the goblet's rim. Its path dips to 310 in the middle, climbs to the other
    // rim, returns to 310, then follows the stem down to 70 and draws the foot 50 to either side.
    const float rim = 30 + 40 + (H - 300);
    const Thing goblet = movable(
        boldLine({{c - 50, rim}, {c, rim - 100}, {c + 50, rim}, {c, rim - 100}, {c, 70}, {c - 50, 70}, {c + 50, 70}}));
    const Thing frameFloor = box(250, 30, 500, 60);
    // Covers heights 280 to 320, just below the hexagon, whose lowest points are at 404 - 75 =
    // 329.
    const Thing underFrame = box(framed.x, 300, 80, 40);
    const Thing ledge = box(150, ofHeight(0.6), 300, 40);
    static const std::vector<StageLines> lines = {
        {AREA, 0, {200, ofHeight(0.3) + 42}, onTopStep, joined(staircase(), {topStepArea(), floorWall()})},
        {AREA,
         1,
         {200, ofHeight(0.3) + 42},
         onTopStep,
         joined(staircase(), {weight(ofWidth(0.82), H * 2 / 3 + 60 + 70), topStepArea(), floorWall()})},
        {AREA, 2, {188, ofHeight(0.5) + 55}, onTopStep, joined(staircase(), {goblet, topStepArea(), floorWall()})},
        {AREA,
         3,
         {568, ofHeight(0.22) + 2},
         {568, ofHeight(0.22) + 2 + H / 2},
         {hexagon(568, ofHeight(0.22) + 2, true, 50), hexagon(568, ofHeight(0.22) + 2 + H / 2, true, 50), floorWall()}},
        {AREA, 4, {ofWidth(0.25), 82}, framed, {hexagon(framed.x, framed.y, false, 30), frameFloor, underFrame}},
        {AREA, 5, {ofWidth(0.25), 82}, framed, {hexagon(framed.x, framed.y, true, 50), frameFloor, underFrame}},
        {AREA, 6, {W / 6, H / 4 + 200}, {W * 5 / 6, H / 4 + 200}, valleyWithRow(H / 2 - 80, true)},
        {AREA,
         7,
         {W / 6, H / 4 + 80},
         {W * 5 / 6, H / 4 + 80},
         joined(valleyWithRow(H / 2, false), {noDraw(568, H * 3 / 4, W * 2 / 3, H * 3 / 4)})},
        {AREA,
         8,
         {W / 6, H / 4 + 200},
         {W * 5 / 6, H / 4 + 200},
         joined(valleyWithRow(H / 2 + 100, true), {noDraw(568, 320, W * 2 / 3, H)})},
        {AREA,
         9,
         {ofWidth(0.25), 500},
         {ofWidth(0.8), 500},
         {floorWall(), hexagon(ofWidth(0.8), 500, false, 30), polygon({{W, 0}, {W / 2 - 400, 0}, {W, H / 2 + 100}})}},
        {AREA,
         10,
         {150, ofHeight(0.6) + 42},
         high,
         {floorWall(), hexagon(high.x, high.y, true, 30), polygon({{W, 0}, {168, 0}, {W, H / 2 + 200}}), ledge,
          noDraw(W - ofWidth(0.2), 320, ofWidth(0.6), H)}},
        {AREA,
         11,
         {150, ofHeight(0.6) + 42},
         high,
         {hexagon(high.x, high.y, false, 30), polygon({{W, 0}, {168, 0}, {W, H / 2 + 200}}), ledge,
          noDraw(W - (ofWidth(0.35) + 20), 320, ofWidth(0.7) + 40, H)}},
    };
    return lines;
}

class StoryStageArea29Test : public StoryStageFixture {};

TEST_F(StoryStageArea29Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area29Lines());
}

// The valley's circles keep the mass set while they were static once the start drops them.
TEST_F(StoryStageArea29Test, TheValleyCirclesFallWithTheirMassAfterTheStart)
{
    Level* level = AreaSelector::getStageInArea({AREA, 6});
    ASSERT_NE(level, nullptr);
    scene->addChild(level);
    // Time passes before the start as well, so the circles have had the chance to move too early
    // or to lose their mass.
    frames(60);
    level->start();
    const platform::Vector<Node*>& starting = level->getStartDynamicNodes();
    // Five circles in the row and two in the cross. Stopping here on a different count also keeps
    // at(5) below within the list.
    ASSERT_EQ(starting.size(), 7u);
    const float topBefore = starting.at(5)->getPositionY();
    frames(30);
    for (Node* circle : starting) {
        EXPECT_TRUE(circle->getPhysicsBody()->isDynamic());
        EXPECT_FLOAT_EQ(circle->getPhysicsBody()->getMass(), 1000.0f);
    }
    // Index 5 is the circle 130 above the row if the list follows valleyWithRow. Its height was
    // read after the start but before any further frame, so the drop measured is that of the 30
    // frames.
    EXPECT_LT(starting.at(5)->getPositionY(), topBefore - 5);
}

} // namespace
