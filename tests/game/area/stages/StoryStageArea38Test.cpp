/*
 * Checks area index 37 in three ways: the layout of its twelve stages against a table, the total
 * number of fade-out blocks, and the real timing of one stage's floor. Loops build the regular
 * groups of blocks, and the fade time often changes from block to block along with the position.
 * The timing test does not read the table; it takes the level from AreaSelector, drops a ball on
 * one block at a time and counts frames. Its numbers therefore repeat those of stage 0 and have to
 * change together with them.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 37;
const float W = 1136.0f;
const float H = 640.0f;

// Six blocks a tenth of the width wide from the left edge, stepping their fade times down,
// beside the box flooring the right 40 %.
std::vector<Thing> steppedFloor(float height, float first, float step)
{
    std::vector<Thing> things = {box(W * 0.8f, 30, W * 0.4f, 60)};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<float>(i);
        // Centring at half the height keeps the underside at y 0 whatever height is passed.
        things.push_back(fadeOutBlock(W / 20 + W / 10 * k, height / 2, W / 10, height, first - step * k));
    }
    return things;
}

// Each row pairs one height with the x centres of its blocks, so rows may differ in length and
// leave out places that a plain box takes. In stage 3 the boxes at (270, 480) and (870, 140.8)
// complete a grid of five by four.
std::vector<Thing> slabs(float w, float h, std::initializer_list<std::pair<float, std::vector<float>>> rows)
{
    std::vector<Thing> things;
    for (const auto& [y, xs] : rows) {
        for (float x : xs) {
            things.push_back(fadeOutBlock(x, y, w, h, 2));
        }
    }
    return things;
}

// The upper edge climbs from y 60 at the left side to 320 at the right.
const Thing RAMP = polygon({{0, 0}, {0, 60}, {W, 320}, {W, 0}});
const Thing FLOOR_SLAB = fadeOutBlock(568, 185, W, 250, 0.8f);

std::vector<Thing> fallingBlocks()
{
    std::vector<Thing> things;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<float>(i);
        // Counts from the right edge inwards: centres 1079.2, 965.6, 852 and 738.4 with times 0.4,
        // 0.36, 0.32 and 0.28 s. The four end at x 681.6, where the box of stage 1 begins.
        things.push_back(fadeOutBlock(W - W / 20 - W / 10 * k, 90, W / 10, 180, 0.4f - 0.04f * k));
    }
    return things;
}

std::vector<Thing> diagonalPosts()
{
    std::vector<Thing> things;
    // The centres climb from (284, 192) through (568, 320) to (852, 448).
    for (const auto& [f, g] : {std::pair(0.25f, 0.3f), std::pair(0.5f, 0.5f), std::pair(0.75f, 0.7f)}) {
        things.push_back(fadeOutBlock(W * f, H * g, 40, 260, 3));
    }
    return things;
}

// A lid open at the bottom: up the left side, across the top, down the right side.
Thing lid(float y, float w, float h)
{
    const float left = 568 - w / 2;
    const float right = 568 + w / 2;
    return movable(boldLine({{left, y - h / 2}, {left, y + h / 2}, {right, y + h / 2}, {right, y - h / 2}}));
}

const std::vector<StageLines>& area38Lines()
{
    static const float twoThirds = 2 * H / 3;
    // Places the pillars as if they were 23 % of the width, while the blocks are 24 % wide. Each
    // pillar thus reaches 5.68 beyond its side of the level.
    static const float pillarInset = W * 0.23f / 2;
    static const std::vector<StageLines> lines = {
        {AREA, 0, {318, 246}, {818, 92}, steppedFloor(60, 1.1f, 0.15f)},
        {AREA, 1, {318, 92}, {848, 212}, std::vector<Thing> {box(W * 0.3f, 30, W * 0.6f, 60)} + fallingBlocks()},
        {AREA, 2, {318, 212}, {818, 92}, steppedFloor(180, 0.8f, 0.1f)},
        {AREA,
         3,
         {270, 522},
         {870, 182.8f},
         std::vector<Thing> {box(270, 480, 140, 40), box(870, 140.8f, 140, 40)} +
             slabs(140, 40,
                   {{480, {420, 570, 720, 870}},
                    {364.8f, {270, 420, 570, 720, 870}},
                    {249.6f, {270, 420, 570, 720, 870}},
                    {140.8f, {270, 420, 570, 720}}})},
        {AREA,
         4,
         {280, 482},
         {280, 98},
         std::vector<Thing> {box(200, 430, 300, 40), box(280, 46, 140, 40)} +
             slabs(140, 40,
                   {{430, {430, 580, 730, 880, 1030}},
                    {334, {580, 730, 880, 1030}},
                    {238, {730, 880, 1030}},
                    {142, {880, 1030}},
                    {46, {1030}}}) +
             std::vector<Thing> {noDraw(568, 224, W, 452)}},
        {AREA,
         5,
         {W * 0.2f, 448},
         {W * 0.8f, 448},
         slabs(40, 120,
               {{512, {W * 0.4f, W * 0.6f}},
                {416, {W * 0.3f, W * 0.5f, W * 0.7f}},
                {320, {W * 0.2f, W * 0.4f, W * 0.6f, W * 0.8f}},
                {224, {W * 0.3f, W * 0.5f, W * 0.7f}},
                {128, {W * 0.4f, W * 0.6f}}})},
        {AREA, 6, {284, 320}, {852, 320}, {RAMP, fadeOutBlock(468, 320, 40, H, 3), fadeOutBlock(668, 320, 40, H, 3)}},
        {AREA,
         7,
         {568, 320},
         {568, 578},
         {RAMP, box(568, 480, 200, 40), noDraw(568, 578, 201, H - 480), fadeOutBlock(488, 570, 40, 150, 8),
          fadeOutBlock(648, 570, 40, 150, 8)}},
        {AREA,
         8,
         {W / 6 - 60, 360},
         {5 * W / 6 + 60, 360},
         diagonalPosts() + std::vector<Thing> {polygon({{W, 0}, {368, 0}, {W, 370}})}},
        {AREA,
         9,
         {418, 468},
         {718, 468},
         {movable(boldLine({{368, 318}, {568, 518}, {768, 318}})), floorWall(), FLOOR_SLAB}},
        {AREA,
         10,
         {568, twoThirds - 28},
         {852, twoThirds - 28},
         {floorWall(), lid(twoThirds - 27, 150, 160), lid(twoThirds + 2, 250, 220), FLOOR_SLAB}},
        {AREA,
         11,
         {568, twoThirds - 80},
         {768, 80},
         {floorWall(), movable(boldLineAt(arc({0, 0}, W / 3, 220, 320), {568, 320})),
          fadeOutBlock(pillarInset, H / 2 + 30, W * 0.24f, H - 58, 4),
          fadeOutBlock(W - pillarInset, H / 2 + 30, W * 0.24f, H - 58, 4)}},
    };
    return lines;
}

class StoryStageArea38Test : public StoryStageFixture {
protected:
    // The frames from a block's first contact until it has vanished.
    struct Fade {
        // Both fields hold a frame index of the loop, with -1 for not happened yet.
        int touched = -1;
        int gone = -1;
    };
};

TEST_F(StoryStageArea38Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area38Lines());
}

TEST_F(StoryStageArea38Test, TheAreaHoldsSeventyFourFadeOutBlocks)
{
    // In stage order the table gives 6 + 4 + 6 + 18 + 15 + 14 + 2 + 2 + 3 + 1 + 1 + 2 = 74.
    std::size_t blocks = 0;
    for (int index = 0; index < 12; ++index) {
        blocks += childrenOf<FadeOutObject>(AreaSelector::getStageInArea({AREA, index})).size();
    }
    EXPECT_EQ(blocks, 74u);
}

// Each block of the stepped floor, the only one a ball falls on, fades out its own time after
// that ball first touches it; its neighbours are never touched and stay.
TEST_F(StoryStageArea38Test, EachSteppedBlockVanishesItsOwnTimeAfterItsOwnFirstContact)
{
    for (int block = 0; block < 6; ++block) {
        // A fresh level for each block, since the round before has already used up one of its
        // blocks.
        Level* level = AreaSelector::getStageInArea({AREA, 0});
        ASSERT_NE(level, nullptr);
        const std::vector<FadeOutObject*> blocks = childrenOf<FadeOutObject>(level);
        ASSERT_EQ(blocks.size(), 6u);
        FadeOutObject* target = blocks.at(static_cast<std::size_t>(block));
        // The first ball drops onto the middle of the chosen block, which at 113.6 is wide enough
        // to keep it off the neighbours. The second keeps its usual place over the plain box,
        // where it can start no fade.
        level->initBalls(Vec2(target->getPosition().x, 246.0f), Vec2(818.0f, 92.0f));
        scene->addChild(level);
        level->start();
        Fade fade;
        // The longest fade takes 66 frames, so 240 leave ample time for the fall; the limit ends
        // the loop if a block never fades.
        for (int frame = 0; frame < 240 && fade.gone < 0; ++frame) {
            frames(1);
            if (fade.touched < 0 && target->isFading()) {
                fade.touched = frame;
            }
            // A block without children counts as vanished only after a contact has been seen.
            if (fade.touched >= 0 && target->getChildren().empty()) {
                fade.gone = frame;
            }
        }
        // With either value still -1 the difference below would mean nothing, so the test stops
        // here.
        ASSERT_GE(fade.touched, 0) << block;
        ASSERT_GE(fade.gone, 0) << block;
        // Repeats the first and step values of stage 0. Block 3 gets 0.65 s, which is 39 frames at
        // 60 a second, with two frames of tolerance.
        const float seconds = 1.1f - 0.15f * static_cast<float>(block);
        EXPECT_NEAR(static_cast<float>(fade.gone - fade.touched), seconds * 60.0f, 2.0f) << block;
        for (FadeOutObject* other : blocks) {
            if (other != target) {
                EXPECT_FALSE(other->isFading()) << block;
            }
        }
        // Takes the level out of the scene so that the next round runs alone; target and blocks
        // are looked up anew there.
        level->removeFromParentAndCleanup(true);
    }
}

} // namespace
