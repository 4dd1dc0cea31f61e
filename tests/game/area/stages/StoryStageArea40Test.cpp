/*
 * Describes the stages of area index 39 and tests them twice: all twelve against the table, and
 * the three with a rotating floor for their starting state. Groups of pieces used by several
 * stages are kept as vectors and added together, so a row shows mainly what sets it apart. Stairs,
 * stacks and rows of fading blocks come from one helper that repeats a block at a fixed offset.
 * Editing a shared group changes each stage that adds it.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 39;
const float W = 1136.0f;
const float H = 640.0f;

// The pillars open only in their windows from y 270 to 370.
const std::vector<Thing> PILLARS = {box(418, 110, 40, 320), box(418, 530, 40, 320), box(718, 110, 40, 320),
                                    box(718, 530, 40, 320)};
// These reach from the sides to the pillars' centre lines and leave the floor open from x 418 to
// 718. Stage 0 uses floorWall() in their place.
const std::vector<Thing> FLOOR_TO_PILLARS = {box(209, 31, 418, 62), box(927, 31, 418, 62)};
// Three blocks, each 60 wide, touch to form a wall from x 478 to 658 over the full height. They
// are separate blocks, so each has its own fade.
const std::vector<Thing> FADING_WALL = {fadeOutBlock(568, 320, 60, H, 3), fadeOutBlock(508, 320, 60, H, 3),
                                        fadeOutBlock(628, 320, 60, H, 3)};
// The ledge and the wall form the corner at the upper right. The floorAt piece is the rotating
// floor, which is why stages 3 and 4 appear in the test of rotating floors.
const std::vector<Thing> LEDGE_CORNER = {box(W * 0.9f, H * 0.7f, W * 0.2f, 40), box(W - 20, H * 0.85f, 40, H * 0.3f),
                                         floorAt(568, 185)};

std::vector<Thing> steps(int count, Vec2 first, Vec2 offset, float w, float h, float seconds)
{
    std::vector<Thing> things;
    for (int i = 0; i < count; ++i) {
        // The first block sits at first itself and the last at first + offset * (count - 1). With
        // 6, {408, 530} and {80, -40} the stair ends at (808, 330); a count of zero gives an empty
        // vector.
        const Vec2 at = first + offset * static_cast<float>(i);
        things.push_back(fadeOutBlock(at.x, at.y, w, h, seconds));
    }
    return things;
}

std::vector<Thing> rowOverFloor()
{
    // The offset equals the block width, so the five touch and form one ledge from x 284 to 852
    // with its top at y 260. The first ball starts above its left part, at (340.8, 284).
    std::vector<Thing> things = steps(5, {W * 0.3f, 240}, {W * 0.1f, 0}, W * 0.1f, 40, 4);
    return things;
}

const std::vector<StageLines>& area40Lines()
{
    // Stages 6 and 8 use the same two stairs, but the lower one has only five blocks in stage 8. A
    // sixth would land at (408, 32), and there a plain box takes its place under the second ball's
    // start at (294, 76), so that ball's support does not fade. Stage 8 also lays a laser along
    // the fading slab at y 280, from the left edge to x 738.4. In stage 5 the five blocks are
    // stacked 50 apart at 40 high, leaving slits of 10.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {268, 420},
         {868, 80},
         PILLARS + FADING_WALL + std::vector<Thing> {noDraw(568, 320, 260, H), floorWall()}},
        {AREA,
         1,
         {268, 420},
         {868, 82},
         PILLARS + FLOOR_TO_PILLARS + FADING_WALL + std::vector<Thing> {noDraw(568, 320, 340, H)}},
        {AREA,
         2,
         {268, 420},
         {868, 82},
         PILLARS + FLOOR_TO_PILLARS +
             std::vector<Thing> {fadeOutBlock(420, 320, 38, 100, 3), fadeOutBlock(716, 320, 38, 100, 3),
                                 fadeOutBlock(568, 135, 260, 270, 3), noDraw(568, 320, 340, H)}},
        {AREA,
         3,
         {W * 0.3f, 284},
         {W * 0.88f, H * 0.76f},
         rowOverFloor() + LEDGE_CORNER + std::vector<Thing> {noDraw(W * 0.9f, H * 0.84f, W * 0.2f, 222)}},
        {AREA,
         4,
         {W * 0.3f, 284},
         {W * 0.9f, H * 0.76f},
         std::vector<Thing> {fadeOutBlock(929.52f, 553.8f, 40, 181.76f, 4),
                             fadeOutBlock(1062.48f, 620, W * 0.2f, 40, 4)} +
             LEDGE_CORNER + std::vector<Thing> {noDraw(W * 0.9f - 2, H * 0.84f, W * 0.2f, 222)}},
        {AREA,
         5,
         {373, 194},
         {568, 604},
         steps(5, {568, 540}, {0, -50}, 140, 40, 2) + std::vector<Thing> {floorAt(568, 110), noDraw(568, 480, W, 320)}},
        {AREA,
         6,
         {468, 572},
         {608, 236},
         steps(6, {408, 530}, {80, -40}, 280, 40, 0.3f) + steps(6, {808, 232}, {-80, -40}, 280, 40, 0.2f) +
             std::vector<Thing> {fadeOutBlock(568, 280, W, 40, 0.3f)}},
        {AREA,
         7,
         {518, 506},
         {618, 506},
         steps(6, {518, 384}, {-40, -40}, 40, 200, 1.3f) + steps(6, {618, 384}, {40, -40}, 40, 200, 1.3f) +
             std::vector<Thing> {fadeOutBlock(568, 320, 40, H, 2)}},
        {AREA,
         8,
         {294, 572},
         {294, 76},
         steps(6, {408, 530}, {80, -40}, 280, 40, 0.7f) + steps(5, {808, 232}, {-80, -40}, 280, 40, 0.2f) +
             std::vector<Thing> {fadeOutBlock(568, 280, W, 40, 1.3f), box(408, 32, 280, 40),
                                 laser(W * 0.65f / 2, 280, W * 0.65f)}},
        // The left floor box is centred on the left edge, both at half their nodes' height.
        {AREA,
         9,
         {200, 80},
         {80, 80},
         {box(0, 20.5f, W / 2 + 50, 40), box(W * 0.75f + 80, 20.5f, W / 2 - 160, 40), box(588, 480, 40, 520),
          noDraw(284, 320, 568, H), leftWall(), rightWall(), fadeOutBlock(288, 130, 40, 180, 2),
          fadeOutBlock(418, 240, 300, 40, 2)}},
        {AREA,
         10,
         {306, 84},
         {830, 84},
         {box(568, 320, 568, 40), box(568, 480, 40, 320), box(568, 80, 40, 160), fadeOutBlock(568, 230, 40, 140, 2),
          noDraw(568, 160, W, 320), floorWall()}},
        {AREA,
         11,
         {524, 162},
         {612, 162},
         {box(568, 120, 300, 40), box(568, 460, 700, 40), box(438, 240, 40, 200), box(698, 240, 40, 200),
          box(238, 290, 40, 300), box(898, 290, 40, 300), fadeOutBlock(568, 320, 284, 40, 10),
          noDraw(568, 310, 700, 340)}},
    };
    return lines;
}

class StoryStageArea40Test : public StoryStageFixture {};

TEST_F(StoryStageArea40Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area40Lines());
}

// The floors keep the board's own moment and stand level until something turns them.
TEST_F(StoryStageArea40Test, RotatingFloorsStartLevelAtTheBoardMoment)
{
    // These are the stages whose rows contain floorAt, directly or through LEDGE_CORNER. A stage
    // that gains or loses that piece has to be added or removed here.
    for (int index : {3, 4, 5}) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr);
        const std::vector<RotateFloor*> floors = childrenOf<RotateFloor>(level);
        // Must come before front(), which is undefined on an empty vector.
        ASSERT_EQ(floors.size(), 1u) << index;
        EXPECT_FLOAT_EQ(floors.front()->getRotation(), 0.0f) << index;
        EXPECT_FLOAT_EQ(floors.front()->getBoardHolder()->getPhysicsBody()->getMoment(), RotateFloor::BOARD_MOMENT)
            << index;
    }
}

} // namespace
