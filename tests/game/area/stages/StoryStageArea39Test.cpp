/*
 * Holds the layouts of area index 38, most of them built on fractions of the level's width, and
 * compares them with the stages in one test. A second test looks at the real blocks of stage 4,
 * whose positions were rounded and so do not meet exactly. The first three stages share their
 * ledges and split floor and differ in the blocks that plug the gaps. Because positions follow
 * from W, neighbouring pieces meet only while their fractions add up.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 38;
const float W = 1136.0f;
const float H = 640.0f;
// 227.2, which is also the width of the gap in the split floor, from x 454.4 to 681.6.
const float FIFTH = W / 5;

// The ledges and the floor with a gap under the centre, shared by the first three stages.
const std::vector<Thing> LEDGES_OVER_SPLIT_FLOOR = {box(W * 0.35f, 256, W * 0.15f, 40),
                                                    box(W * 0.65f, 256, W * 0.15f, 40), box(W * 0.8f, 30, W * 0.4f, 60),
                                                    box(W * 0.2f, 30, W * 0.4f, 60)};
// Ends at y 275.2, just under the ledge tops at 276, so the strip above the ledges stays open to
// drawing.
const Thing NO_DRAW_BELOW_LEDGES = noDraw(568, 137.6f, W, 275.2f);

const std::vector<StageLines>& area39Lines()
{
    // In stage 2 the plug is 61 high and ends at y 60.5, exactly where the first of the two blocks
    // above it begins; those two overlap by 1, from 166.5 to 167.5. In stage 5 seven pieces, each
    // a seventh of the width, alternate between box and fading block. The fading tops at 406.4 lie
    // 25.6 below the box tops at 432, so the balls start in shallow wells. In stage 10 the fading
    // blocks stand 0.6 away from the middle box on either side, while stage 11 has no box between
    // them.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {568, 296},
         {768.4f, 82},
         LEDGES_OVER_SPLIT_FLOOR +
             std::vector<Thing> {fadeOutBlock(568, 256, W * 0.15f, 40, 0.7f), NO_DRAW_BELOW_LEDGES}},
        {AREA,
         1,
         {W * 0.35f, 82},
         {W * 0.65f, 82},
         LEDGES_OVER_SPLIT_FLOOR + std::vector<Thing> {fadeOutBlock(568, 30, FIFTH, 60, 0.7f), NO_DRAW_BELOW_LEDGES}},
        {AREA,
         2,
         {W * 0.35f, 82},
         {W * 0.65f, 82},
         LEDGES_OVER_SPLIT_FLOOR +
             std::vector<Thing> {fadeOutBlock(568, 30, FIFTH, 61, 1), fadeOutBlock(568, 114, W * 0.15f, 107, 3),
                                 fadeOutBlock(568, 220, W * 0.15f, 107, 3), NO_DRAW_BELOW_LEDGES}},
        {AREA,
         3,
         {W * 0.2f, 298},
         {W * 0.8f, 458},
         {fadeOutBlock(W * 0.8f, 96, W * 0.4f, 192, 4), box(W * 0.3f, 96, W * 0.6f, 192), box(W * 0.8f, 416, 120, 40),
          noDraw(568, 546.2f, W, 217.6f), noDraw(568, 96, W, 192)}},
        // 113: half a fifth cut to a whole number.
        {AREA,
         4,
         {W / 10, 262},
         {W * 0.9f, 262},
         {box(FIFTH - 113, 120, FIFTH, 240), box(4 * FIFTH + 113, 120, FIFTH, 240),
          fadeOutBlock(2 * FIFTH - 113, 80, FIFTH, 160, 2), fadeOutBlock(3 * FIFTH + 113, 80, FIFTH, 160, 2),
          fadeOutBlock(568, 160, FIFTH, 320, 2), noDraw(568, 320, 3 * FIFTH, H)}},
        {AREA,
         5,
         {W * 3 / 14, 430},
         {W * 11 / 14, 430},
         {box(W / 14, 320, W / 7, 224), box(W * 5 / 14, 320, W / 7, 224), box(W * 9 / 14, 320, W / 7, 224),
          box(W * 13 / 14, 320, W / 7, 224), fadeOutBlock(W * 3 / 14, 320, W / 7, 172.8f, 3),
          fadeOutBlock(568, 320, W / 7, 172.8f, 3), fadeOutBlock(W * 11 / 14, 320, W / 7, 172.8f, 3)}},
        {AREA,
         6,
         {568, 2 * H / 3 + 40},
         {568, 340},
         {box(568, 2 * H / 3, 100, 40), box(568, 160, 100, 320), fadeOutBlock(100, 30, 200, 60, 6),
          fadeOutBlock(1036, 30, 200, 60, 6), noDraw(568, 320, 736, H)}},
        {AREA,
         7,
         {568, 442},
         {568, 175},
         {fadeOutBlock(180, 30, 360, 60, 1.8f), fadeOutBlock(956, 30, 360, 60, 1.8f),
          fadeOutBlock(568, 320, 120, 40, 1.8f)}},
        {AREA,
         8,
         {568, 442},
         {568, 175},
         {fadeOutBlock(388, 30, 360, 60, 0.8f), fadeOutBlock(748, 30, 360, 60, 0.8f),
          fadeOutBlock(568, 320, 240, 40, 2.8f), noDraw(568, 490, W, 380)}},
        {AREA, 9, {W * 0.3f, 256}, {W * 0.7f, 256}, {box(227, 30, 568, 60), fadeOutBlock(568, 192, W / 10, 384, 3.5f)}},
        {AREA,
         10,
         {284, 320},
         {852, 320},
         {fadeOutBlock(W * 0.4f + 33, 192, 80, 386, 4), fadeOutBlock(W * 0.6f - 33, 192, 80, 386, 4),
          box(568, 192, 80, 384)}},
        {AREA,
         11,
         {284, 320},
         {852, 320},
         {fadeOutBlock(W * 0.4f, 192, 80, 384, 4), fadeOutBlock(W * 0.6f, 192, 80, 384, 4)}},
    };
    return lines;
}

class StoryStageArea39Test : public StoryStageFixture {};

TEST_F(StoryStageArea39Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area39Lines());
}

// The pieces of stage 4 sit 0.6 off the exact fifths: the middle block overlaps both
// fading neighbours by 0.6.
TEST_F(StoryStageArea39Test, TheMiddleBlockOfTheFifthsOverlapsItsNeighbours)
{
    // The level is neither added to a scene nor started, as only the placed geometry matters.
    Level* level = AreaSelector::getStageInArea({AREA, 4});
    ASSERT_NE(level, nullptr);
    const std::vector<FadeOutObject*> blocks = childrenOf<FadeOutObject>(level);
    // Guards the indexing below, which also relies on the order left, right, middle in which the
    // table lists the fading blocks.
    ASSERT_EQ(blocks.size(), 3u);
    // Half the width is taken off the position because the position is the block's centre.
    const auto left = [](const FadeOutObject* b) { return b->getPosition().x - b->getContentSize().width / 2; };
    const auto right = [](const FadeOutObject* b) { return b->getPosition().x + b->getContentSize().width / 2; };
    // The left block ends at 341.4 + 113.6 = 455 and the middle one begins at 568 - 113.6 = 454.4.
    EXPECT_NEAR(right(blocks[0]) - left(blocks[2]), 0.6f, TOLERANCE);
    EXPECT_NEAR(right(blocks[2]) - left(blocks[1]), 0.6f, TOLERANCE);
}

} // namespace
