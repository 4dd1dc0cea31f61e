/*
 * Checks the twelve stages at area index 32 and plays one of them to its end. The table draws on
 * cups, lids and a staircase, and three rows share the staircase together with its ball positions.
 * Apart from the layout, the single belt is tested twice: for its configured speed and for what it
 * does to a ball. The second of these follows the ball frame by frame until it leaves the stage,
 * then waits for the result.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include "game/system/Ball.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

using Things = std::vector<Thing>;

constexpr int AREA = 32;
const float W = 1136.0f;
const float H = 640.0f;

Thing cupAbout(float x, float y)
{
    // Open at the top, 150 wide and 200 high. About y = 165 its bottom lies at 65 and the ball
    // starts in its centre.
    return movable(boldLine({{x - 75, y + 100}, {x - 75, y - 100}, {x + 75, y - 100}, {x + 75, y + 100}}));
}

// A lid open at the bottom, a third of the height tall, its lower corners at y0.
Thing lid(float left, float right, float y0)
{
    return movable(boldLine({{left, y0}, {left, y0 + H / 3}, {right, y0 + H / 3}, {right, y0}}));
}

// The four steps standing on the floor side by side by their reported width.
std::vector<Thing> steps()
{
    std::vector<Thing> things;
    for (int i = 0; i < 4; ++i) {
        const float h = H * 2 / 3 * static_cast<float>(i + 1) / 4;
        // Steps are set W / 12 + 1 = 95.67 apart, which is the reported width, so the centres are
        // 426.5, 522.17, 617.83 and 713.5.
        const float x = W / 3 + (W / 12 + 1) / 2 + static_cast<float>(i) * (W / 12 + 1);
        things.push_back(box(x, (h + 1) / 2 + 60, W / 12, h));
    }
    return things;
}

Thing stepBlock()
{
    // As tall as the fourth step, which makes the top of the stairs level with the block.
    return box(W * 5 / 6, (H * 2 / 3 + 1) / 2 + 60, W / 3, H * 2 / 3);
}

const Vec2 STEPS_BLUE(W / 6, 80);
// 40 in from the block's left side and 20 above its reported top of 487.67.
const Vec2 STEPS_PINK(W * 2 / 3 + 40, H * 2 / 3 + 1 + 80);
const Thing ABOVE_BLOCK = noDraw(W * 5 / 6, 60 + H * 5 / 6, W / 3, H / 3);
const Thing LOWER_HALF = noDraw(568, 160, W, 320);

const std::vector<StageLines>& area33Lines()
{
    // In stage 4 the belt covers 0 to 378.67 and the low box the rest up to W, so together they
    // take the place of the floor wall used in stages 3 and 5.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {306, 84},
         {830, 84},
         {box(568, 320, 568, 40), box(568, 480, 40, 320), box(568, 80, 40, 160), LOWER_HALF, floorWall()}},
        {AREA, 1, {356, 372}, {780, 372}, {box(568, 320, 468, 60), box(568, 320, 60, 468), noDraw(568, 277, 468, 554)}},
        {AREA,
         2,
         {350, 272},
         {786, 272},
         {box(568, 220, 568, 60), box(568, 430, 60, 420), noDraw(568, 220, W, 320), leftWall(), rightWall()}},
        {AREA, 3, STEPS_BLUE, STEPS_PINK,
         steps() + Things {floorWall(), stepBlock(), ABOVE_BLOCK, noDraw(W / 6, 60 + H / 12, W / 3, H / 6)}},
        {AREA, 4, STEPS_BLUE, STEPS_PINK,
         steps() + Things {box(W * 2 / 3, 30.5f, W * 2 / 3, 60), stepBlock(), belt(W / 6, 30, W / 3), ABOVE_BLOCK}},
        {AREA, 5, STEPS_BLUE, STEPS_PINK,
         steps() + Things {floorWall(), stepBlock(), ABOVE_BLOCK, noDraw(568, 220, W, 320)}},
        {AREA, 6, {568, H * 2 / 3}, {568, 80}, {floorWall(), lid(W / 6, W * 5 / 6, 70)}},
        {AREA, 7, {568, H * 2 / 3}, {568, 80}, {lid(W / 3, W * 2 / 3, 70), box(568, 30.5f, W / 3 + 20, 60)}},
        {AREA,
         8,
         {568, H * 2 / 3},
         {568, H / 3},
         {box(568, 384, 120, 40), box(284, 30, 568, 60), lid(W / 3, W * 2 / 3, 100)}},
        {AREA, 9, {284, 80}, {852, 165}, {cupAbout(852, 165), floorWall(), noDraw(852, 320, 284, 640)}},
        {AREA,
         10,
         {284, 165},
         {852, 165},
         {cupAbout(284, 165), cupAbout(852, 165), floorWall(), noDraw(852, 320, 568, 640)}},
        {AREA,
         11,
         {142, 165},
         {994, 165},
         {cupAbout(142, 165), noDraw(142, 320, 284, 640), cupAbout(994, 165), noDraw(994, 320, 284, 640), floorWall()}},
    };
    return lines;
}

class StoryStageArea33Test : public StoryStageFixture {};

TEST_F(StoryStageArea33Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area33Lines());
}

// Stage 4 is the one row with a belt; the minus sign means leftwards.
TEST_F(StoryStageArea33Test, TheBeltRunsLeftAtTwoHundred)
{
    expectBeltSpeeds(AREA, {{4, {-200}}});
}

// Stage 389: the blue ball on the belt is pushed ever closer to the belt's speed of 200 to
// the left, and carried out through the open left edge, which fails the attempt.
TEST_F(StoryFadeAndBeltStagesTest, TheBeltCarriesTheBlueBallOutThroughTheLeftEdge)
{
    // Both numbers are zero-based and an area has twelve stages: 32 * 12 + 4 + 1 = 389.
    Level* level = startedStage({32, 4});
    ASSERT_NE(level, nullptr);
    Ball* blue = level->getBalls()[0];
    // Starting from zero makes the first comparison reject movement to the right.
    float previous = 0.0f;
    // Along the belt, before the ball rolls off its round end.
    for (int frame = 0; frame < 80; ++frame) {
        runFrames(1);
        const float velocity = blue->getPhysicsBody()->getVelocity().x;
        EXPECT_LE(velocity, previous) << frame;
        // Half a unit of slack beyond the belt's own speed.
        EXPECT_GT(velocity, -200.5f) << frame;
        previous = velocity;
    }
    // A ball that never moved would satisfy both checks in the loop, so this demands that it
    // really picked up speed.
    EXPECT_LT(previous, -140.0f);
    bool leftThroughTheEdge = false;
    // Ends as soon as the centre of the ball is past x = 0, or gives up after 120 frames.
    for (int frame = 0; frame < 120 && !leftThroughTheEdge; ++frame) {
        runFrames(1);
        leftThroughTheEdge = blue->getPositionX() < 0.0f;
    }
    EXPECT_TRUE(leftThroughTheEdge);
    GameResultScene* result = playUntilResult();
    ASSERT_NE(result, nullptr);
    // A result also appears for a solved stage, so reaching it is not enough: it has to report a
    // failed attempt.
    EXPECT_FALSE(result->getData()->isCompleted());
}

} // namespace
