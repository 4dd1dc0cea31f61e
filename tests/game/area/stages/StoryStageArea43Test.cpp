/*
 * Checks the stages of area index 42, which come in two kinds: figures standing on a strip of two
 * fading blocks and a solid middle, and arrangements of rotating floors. The helpers build the
 * strip and the floor groups, and area43Lines combines them into the table compared with the built
 * levels. Two more tests cover board sizes with their moment of inertia, and whether a figure
 * moves before the level is started. The figures appear in the table as movable or dynamicThing,
 * and that choice must agree with the flags in the last test.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/system/object/RotateFloor.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 42;
const float W = 1136.0f;
const float H = 640.0f;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
// The whole part of half a third of the width.
const float M = 189.0f;

// The strip is three pieces of a third of the width, 378.67 each. The default puts the left centre
// at 189.67, so that block spans 0.33 to 379, while stage 1 passes 189 and gets -0.33 to 378.33.
// The right block is centred on 947 in both cases. The differences are under one unit, but the
// table records them.
std::vector<Thing> stripBlocks(float leftX = W / 3 - M)
{
    return {fadeOutBlock(leftX, 30, W / 3, 60, 5), fadeOutBlock(W - M, 30, W / 3, 60, 5)};
}

Thing stripMiddle()
{
    // Covers x 378.67 to 757.33 between the fading blocks and has the same height, so the strip
    // has a level top at 60 until the blocks go.
    return box(568, 30, W / 3, 60);
}

// One angle applies to the whole group, so floors with different tilts need separate calls joined
// together, as in stage 10 with its 10 and -10.
std::vector<Thing> floorsAt(const std::vector<Vec2>& centres, float degrees = 0)
{
    std::vector<Thing> things;
    for (const Vec2& centre : centres) {
        things.push_back(turned(floorAt(centre.x, centre.y), degrees));
    }
    return things;
}

std::vector<Thing> stacked()
{
    // The centres come out at 64, 256 and 448. The uprights of stages 6 and 7 are centred midway
    // between them, at 160 and 352.
    return floorsAt({{568, 0.1f * H}, {568, 0.4f * H}, {568, 0.7f * H}});
}

// The uprights stand at 404.96 and 731.04, each 163.04 from the middle at 568. A board 40 thick on
// the left then covers 384.96 to 424.96, just inside the left end of the 368 wide floors at 384.
const float LEFT_UPRIGHT = 0.36f * W - 4;
const float RIGHT_UPRIGHT = 0.64f * W + 4;

const std::vector<StageLines>& area43Lines()
{
    // Comes to 490, and because it is a float the quarters keep their fractions: three quarters
    // are 367.5 and one quarter is 122.5. The figure of stage 2 takes its branch heights from it,
    // and the ball positions use the same fractions, so they shift together.
    const float tree = H - 150;
    // Built once, on the first call. A figure is one run of points, so branching ones pass through
    // their joints again and again, as stage 5 does with (568, 160). Stage 6 differs from stage 7
    // by the missing upright at the upper right, which leaves that side open.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {568, 98},
         {568, 278},
         stripBlocks() +
             std::vector<Thing> {
                 movable(
                     boldLineAt({{388, 90}, {748, 90}, {748, 270}, {388, 270}, {388, 450}, {748, 450}}, {568, 248})),
                 stripMiddle()}},
        {AREA,
         1,
         {528, 248},
         {608, 248},
         stripBlocks(M) +
             std::vector<Thing> {movable(boldLine({{493, 368},
                                                   {493, 168},
                                                   {568, 168},
                                                   {568, 468},
                                                   {568, 168},
                                                   {643, 168},
                                                   {643, 368},
                                                   {643, 168},
                                                   {568, 168},
                                                   {568, 68},
                                                   {518, 68},
                                                   {618, 68}})),
                                 stripMiddle()}},
        {AREA,
         2,
         {518, tree * 3 / 4},
         {618, tree / 4},
         stripBlocks() +
             std::vector<Thing> {dynamicThing(boldLine({{568, tree + 24},
                                                        {568, tree * 3 / 4 + 24},
                                                        {493, tree * 3 / 4 + 54},
                                                        {568, tree * 3 / 4 + 24},
                                                        {643, tree * 3 / 4 + 54},
                                                        {568, tree * 3 / 4 + 24},
                                                        {568, tree / 2 + 24},
                                                        {493, tree / 2 + 54},
                                                        {568, tree / 2 + 24},
                                                        {643, tree / 2 + 54},
                                                        {568, tree / 2 + 24},
                                                        {568, tree / 4 + 24},
                                                        {493, tree / 4 + 54},
                                                        {568, tree / 4 + 24},
                                                        {643, tree / 4 + 54},
                                                        {568, tree / 4 + 24},
                                                        {568, 64},
                                                        {493, 64},
                                                        {643, 64}})),
                                 stripMiddle()}},
        {AREA,
         3,
         {568, 413},
         {648, 82},
         stripBlocks() +
             std::vector<Thing> {
                 movable(boldLine({{518, 450}, {568, 350}, {618, 450}, {568, 350}, {568, 70}, {518, 70}, {618, 70}})),
                 stripMiddle()}},
        {AREA,
         4,
         {568, 272},
         {568, 82},
         std::vector<Thing> {dynamicThing(boldLine({{468, 68}, {468, 238}, {768, 238}, {668, 238}, {668, 68}}))} +
             stripBlocks() + std::vector<Thing> {stripMiddle()}},
        {AREA,
         5,
         {518, H / 4 + 70},
         {618, H / 4 + 70},
         std::vector<Thing> {dynamicThing(boldLine({{568, 320},
                                                    {568, 160},
                                                    {468, 220},
                                                    {568, 160},
                                                    {468, 80},
                                                    {568, 160},
                                                    {568, 68},
                                                    {568, 160},
                                                    {668, 80},
                                                    {568, 160},
                                                    {668, 220},
                                                    {568, 160}}))} +
             stripBlocks() + std::vector<Thing> {stripMiddle()}},
        {AREA,
         6,
         {568, 160},
         {568, 352},
         stacked() + floorsAt({{LEFT_UPRIGHT, 352}, {LEFT_UPRIGHT, 160}, {RIGHT_UPRIGHT, 160}}, 90)},
        {AREA,
         7,
         {568, 160},
         {568, 352},
         stacked() +
             floorsAt({{LEFT_UPRIGHT, 352}, {RIGHT_UPRIGHT, 352}, {LEFT_UPRIGHT, 160}, {RIGHT_UPRIGHT, 160}}, 90)},
        {AREA,
         8,
         {284, 484},
         {0.65f * W, 277.6f},
         floorsAt({{284, 260}, {0.51f * W, 260}, {0.79f * W, 260}}, 90) +
             floorsAt({{0.65f * W, 0.67f * H - 6}, {0.65f * W, 0.17f * H - 12}})},
        {AREA,
         9,
         {0.24f * W, 420},
         {0.76f * W, 420},
         floorsAt({{284, 288}, {852, 288}, {568, 208}, {0.2f * W, 128}, {0.8f * W, 128}}) +
             std::vector<Thing> {noDraw(568, 480, W, 320)}},
        {AREA,
         10,
         {0.17f * W, 420},
         {0.83f * W, 420},
         floorsAt({{284, 288}}, 10) + floorsAt({{852, 288}}, -10) +
             floorsAt({{0.2f * W, 0.28f * H}, {0.8f * W, 0.28f * H}}) + std::vector<Thing> {noDraw(568, 480, W, 320)}},
        {AREA,
         11,
         {0.22f * W, 384},
         {0.78f * W, 384},
         {weight(0.4f * W, 384, 30, 1000, MOVABLE_BYTES), weight(0.6f * W, 384, 60, 1000, MOVABLE_BYTES),
          floorAt(568, 128), noDraw(568, 128, 0.9f * W, 0.5f * H)}},
    };
    return lines;
}

class StoryStageArea43Test : public StoryStageFixture {};

TEST_F(StoryStageArea43Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area43Lines());
}

// The boards of each stage by their sizes, in adding order: 28 in all.
TEST_F(StoryStageArea43Test, RotatingFloorsHaveTheirSizesAndTheDefaultMoment)
{
    const Size wide(368, 40);
    // Sizes are those of the board before it is turned, so an upright is still 148 wide and 40
    // high. Turned by 90 degrees about height 160 it reaches from 86 to 234, which leaves 2 units
    // to the floors above and below, whose near edges are at 236 and 84.
    const Size upright(148, 40);
    const std::vector<std::pair<int, std::vector<Size>>> stages {
        {6, {wide, wide, wide, upright, upright, upright}},
        {7, {wide, wide, wide, upright, upright, upright, upright}},
        {8, {wide, wide, wide, Size(0.22f * W, 40), Size(0.22f * W, 40)}},
        {9, {wide, wide, Size(468, 40), wide, wide}},
        {10, {wide, wide, Size(468, 40), Size(468, 40)}},
        {11, {Size(0.7f * W, 40)}},
    };
    std::size_t total = 0;
    for (const auto& [index, sizes] : stages) {
        // The level is neither added to the scene nor started, so the values read are those it was
        // built with.
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        const std::vector<RotateFloor*> floors = childrenOf<RotateFloor>(level);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same counter.
        ASSERT_EQ(floors.size(), sizes.size()) << index;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            EXPECT_NEAR(floors[i]->getContentSize().width, sizes[i].width, TOLERANCE) << index << " " << i;
            EXPECT_NEAR(floors[i]->getContentSize().height, sizes[i].height, TOLERANCE) << index << " " << i;
            // The same moment is expected of every board whatever its length, from 148 up to
            // 795.2, so it is not derived from the size.
            EXPECT_FLOAT_EQ(floors[i]->getBoardHolder()->getPhysicsBody()->getMoment(), RotateFloor::BOARD_MOMENT)
                << index << " " << i;
        }
        total += floors.size();
    }
    // The rows add up as 6 + 7 + 5 + 5 + 4 + 1. The sum catches a row dropped from the list above,
    // which the checks inside the loop would not notice.
    EXPECT_EQ(total, 28u);
}

// Stages 2, 4 and 5 let their figure fall from the first step; 0, 1 and 3 hold it until the
// start. The figure is the first solid object: the strip's blocks hold their bodies inside.
TEST_F(StoryStageArea43Test, FiguresMadeDynamicAtBuildMoveBeforeTheStart)
{
    // Each entry holds the stage, the index among the solid objects and whether that object moves.
    // The index is 0 even in stages 0 to 3, where the strip's blocks are added ahead of the
    // figure. The flag is true for exactly the figures that the table wraps in dynamicThing.
    expectObjectsMove(AREA, {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, false}, {4, 0, true}, {5, 0, true}});
}

} // namespace
