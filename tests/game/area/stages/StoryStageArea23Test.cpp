/*
 * Checks one area's twelve stages against a table of expected shapes. Figures that recur are built
 * from point lists, and rows of boxes, boards or forks are filled by loops before the table is
 * initialised, because the table copies them. The table is static, so only the first call's lists
 * end up in it. Motion is passed in as an argument where the same shape is fixed, movable or
 * dynamic in different stages.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 22;
constexpr float W = 1136.0f;
constexpr float H = 640.0f;
const platform::Color3B STATIC_BYTES(149, 149, 149);
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

Thing movableBox(float x, float y, float w, float h)
{
    return movable(tinted(coloured(box(x, y, w, h)), MOVABLE_BYTES));
}

Thing weight(float x, float y, Thing::Motion motion)
{
    Thing thing = massed(disc(x, y, 80), 1000);
    thing.motion = motion;
    // The tint follows the motion: a static weight gets the darker grey, and any other motion gets
    // the movable one.
    return tinted(thing, motion == Thing::STATIC ? STATIC_BYTES : MOVABLE_BYTES);
}

// Five movable discs 130 apart across the middle.
std::vector<Thing> discRow(float y)
{
    std::vector<Thing> row;
    for (int k = 0; k < 5; ++k) {
        // Centred on 568, the row falls at x 308, 438, 568, 698 and 828.
        row.push_back(weight(W / 2 - 2 * 130 + 130.0f * static_cast<float>(k), y, Thing::MOVABLE));
    }
    return row;
}

std::vector<Thing> joined(std::vector<Thing> things, const std::vector<Thing>& more)
{
    // The first list is taken by value, so this appends to a copy and leaves the caller's list
    // alone. It also keeps the inserted range out of the vector being grown, which insert
    // requires.
    things.insert(things.end(), more.begin(), more.end());
    return things;
}

std::vector<Vec2> trident(float x)
{
    // One continuous stroke that goes back over itself wherever it branches: up the left prong's
    // corner, along the bar, up and down the stem, out to the right prong, then down to the foot.
    return {{x - 75, 370}, {x - 75, 170}, {x, 170}, {x, 470}, {x, 170},     {x + 75, 170},
            {x + 75, 370}, {x + 75, 170}, {x, 170}, {x, 70},  {x - 50, 70}, {x + 50, 70}};
}

std::vector<Vec2> forked(float x, float t, float arm, float foot)
{
    // The arms start at t and meet the stem 100 lower. The stem ends at 70, while foot sets the
    // height of the two base ends, so a value other than 70 makes the base a flat triangle instead
    // of a level line.
    return {{x - arm, t}, {x, t - 100}, {x + arm, t}, {x, t - 100}, {x, 70}, {x - arm, foot}, {x + arm, foot}};
}

Thing figure(const std::vector<Vec2>& points, Thing::Motion motion)
{
    Thing thing = coloured(boldLine(points));
    thing.motion = motion;
    return thing;
}

// The cup tinted the movable grey over the corner block.
Thing cup(Thing::Motion motion)
{
    const float x = 3 * W / 4;
    // The tint is the same whichever motion is passed; stage 10 asks for a dynamic cup and stage
    // 11 for a movable one.
    return tinted(
        figure({{x - 90, H / 3 + 255}, {x - 90, H / 3 + 70}, {x + 90, H / 3 + 70}, {x + 90, H / 3 + 255}}, motion),
        MOVABLE_BYTES);
}

Thing cornerBlock()
{
    // The added ones place the block by a size one larger than its own, with the right edge at W
    // and the bottom at 60.
    return box(W - (THIRD + 1) / 2, 60 + (H / 3 + 1) / 2, THIRD, H / 3);
}

const std::vector<StageLines>& area23Lines()
{
    std::vector<Thing> starRow {floorWall(),
                                figure({{568, 380},
                                        {568, 220},
                                        {468, 280},
                                        {568, 220},
                                        {468, 140},
                                        {568, 220},
                                        {568, 128},
                                        {568, 220},
                                        {668, 140},
                                        {568, 220},
                                        {668, 280},
                                        {568, 220}},
                                       Thing::DYNAMIC)};
    for (int k = 0; k < 5; ++k) {
        const float h = k % 2 == 0 ? 60.0f : 90.0f;
        // The spacing is (1136 - 150) / 4 = 246.5, so the centres run from 75 to 1061 and the
        // outer boxes reach the side edges. The low ones are centred at 60 + 61 / 2 = 90.5 and the
        // high ones at 105.5.
        starRow.push_back(box(W / 2 - 2 * 246.5f + 246.5f * static_cast<float>(k), 60 + (h + 1) / 2, 150, h));
    }
    std::vector<Thing> boards {floorWall()};
    for (int k = 0; k <= 4; ++k) {
        // Heights fall by 100 a step, from 540 in the middle to 140 at the outside, and each
        // centre is raised by half the height to stand the board at 60.
        const float h = H - 100 - 100.0f * static_cast<float>(k);
        boards.push_back(movableBox(W / 2 - 100.0f * static_cast<float>(k), 60 + (h + 1) / 2, 20, h));
    }
    // Starts at 1 because the loop above has already placed the middle board.
    for (int k = 1; k <= 4; ++k) {
        const float h = H - 100 - 100.0f * static_cast<float>(k);
        boards.push_back(movableBox(W / 2 + 100.0f * static_cast<float>(k), 60 + (h + 1) / 2, 20, h));
    }
    boards.push_back(box(0, 60.5f, 40, 60));
    boards.push_back(box(W, 60.5f, 40, 60));
    std::vector<Thing> figures {floorWall()};
    const float heights[] = {H - 300, H - 400, H - 200, H - 400, H - 300};
    for (int k = 1; k <= 5; ++k) {
        // Here k runs from 1, hence heights[k - 1]. For k = 2 the fork stands at x 757.33 with arm
        // tips at 240 + 85 = 325 and base ends at 65.
        figures.push_back(
            figure(forked(W / 2 + static_cast<float>(k) * W / 12, heights[k - 1] + 85, 25, k == 2 ? 65.0f : 70.0f),
                   Thing::DYNAMIC));
    }
    // Length and middle of a wall between 2 * H / 3 and H - 50, that is 163.33 long and centred at
    // 508.33; stage 4 uses both for its two side walls.
    const float roomWall = H - 50 - 2 * H / 3;
    const float roomY = (H - 50 + 2 * H / 3) / 2;
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {W / 6, 2 * H / 3 + 40},
         {568, 50},
         {floorAt(568, 2 * H / 3), box(117.5f, 2 * H / 3, 234, 40), box(493, H / 6, 70, 40),
          box(478, H / 12, 40, H / 6), box(568, 10, 200, 40), box(658, H / 12, 40, H / 6), box(643, H / 6, 70, 40)}},
        {AREA, 1, {142, 320}, {994, 320}, joined({weight(568, 540, Thing::STATIC)}, discRow(320))},
        {AREA, 2, {518, 310}, {618, 310}, starRow},
        {AREA,
         3,
         {W / 6 - 40, 270},
         {5 * W / 6 + 40, 270},
         {movable(coloured(boldLine(trident(W / 6)))), movable(coloured(boldLine(trident(568)))),
          movable(coloured(boldLine(trident(5 * W / 6)))), floorWall()}},
        {AREA,
         4,
         {568, H / 3},
         {688, 2 * H / 3 + 50},
         {floorWall(), box(708, 2 * H / 3, 140, 40), box(758, roomY, 40, roomWall), box(568, 590, 420, 40),
          box(378, roomY, 40, roomWall), box(433, 2 * H / 3, 150, 40), noDraw(568, roomY, 350, H / 3 - 84)}},
        {AREA, 5, {100, 440}, {1056, 80}, boards},
        {AREA,
         6,
         {W / 6, 390},
         {5 * W / 6, 390},
         {box(W / 6, 30.5f, 150, 60), box(568, 30.5f, 150, 60), box(5 * W / 6, 30.5f, 150, 60),
          figure(forked(W / 6, 410, 50, 70), Thing::DYNAMIC), figure(forked(568, 510, 50, 70), Thing::DYNAMIC),
          figure(forked(5 * W / 6, 410, 50, 70), Thing::DYNAMIC)}},
        {AREA, 7, {284, 370}, {W / 2 + 3 * W / 12 + W / 24, 100}, figures},
        {AREA,
         8,
         {142, 120},
         {994, 120},
         joined({floorWall(), leftWall(), rightWall(), noDraw(568, 270, 736, 540),
                 polygon({{368, 60}, {568, 320}, {768, 60}})},
                discRow(H - 150))},
        {AREA,
         9,
         {142, 120},
         {994, 240},
         joined({floorWall(), noDraw(568, 270, 736, 540), polygon({{0, 0}, {0, 60}, {1136, 160}, {1136, 0}})},
                discRow(H - 150))},
        {AREA,
         10,
         {284, 90},
         {852, H / 3 + 160},
         {floorWall(), leftWall(), rightWall(), cup(Thing::DYNAMIC), cornerBlock()}},
        {AREA,
         11,
         {284, 90},
         {852, H / 3 + 160},
         {floorWall(), cup(Thing::MOVABLE), cornerBlock(), noDraw(W - W / 6, 320, THIRD, 640)}},
    };
    return lines;
}

class StoryStageArea23Test : public StoryStageFixture {};

TEST_F(StoryStageArea23Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area23Lines());
}

} // namespace
