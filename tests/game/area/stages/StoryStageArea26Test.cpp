/*
 * Checks the twelve stages of area index 25, each with at least one lift, against a table written
 * out by hand, and then watches some of the lifts run. area26Lines gives the expected Things, with
 * risingPlatform building the last three rows, and platformsOf picks out the moving nodes for the
 * tests. A lift sets out once its level is in the scene, while the balls are held until
 * level->start(), so the order of addChild, frames and start decides what a test sees. The last
 * lines add a play-through of stage 2.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include "game/area/StageBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

constexpr int AREA = 25;
constexpr float W = 1136.0f;
constexpr float H = 640.0f;

// A decimal share of a length: double first, then single precision.
float of(double fraction, float length)
{
    return static_cast<float>(fraction * length);
}

// The lifts of the last three stages run 1.1 H up from 0.4 H below the level.
std::vector<Thing> risingPlatform(Size post, float postRise)
{
    // Starts at (936, -256) and climbs 704 to y = 448. The platform is 40 high, so its top ends at
    // 468, a little under the pink ball's 486.4.
    const Vec2 start(W - 200, -of(0.4, H));
    const Vec2 rise(0, of(1.1, H));
    std::vector<Thing> things {box(150, of(0.6, H), 300, 40), noDraw(852, 320, 568, 640),
                               lift(Size(200, 40), start, start + rise, 4)};
    if (post.width > 0) {
        // The post rides as a second lift with the same rise and time, which keeps the two
        // together. It is 40 wide at x = 856, flush with the platform's left edge at 836. postRise
        // is half the difference in height, (100 - 40) / 2 = 30 or (140 - 40) / 2 = 50, so the
        // undersides are level too.
        const Vec2 postStart(W - 280, start.y + postRise);
        things.push_back(lift(post, postStart, postStart + rise, 4));
    }
    return things;
}

const std::vector<StageLines>& area26Lines()
{
    const Vec2 shift(-50, -100);
    const Vec2 step(of(0.15, W), 0);
    // Each stair is 113.6 further right and 96 lower than the one before: (404.4, 348), (518, 252)
    // and (631.6, 156). All three run 170.4 to the right in 1.5 seconds.
    const Vec2 stair1 = Vec2(of(0.4, W), of(0.7, H)) + shift;
    const Vec2 stair2 = Vec2(of(0.5, W), of(0.55, H)) + shift;
    const Vec2 stair3 = Vec2(of(0.6, W), of(0.4, H)) + shift;
    const Vec2 shuttle(of(0.6, W), 220);
    const Vec2 upper(W / 5 + W / 10, H * 2 / 3 - 60);
    const Vec2 lower(2 * W / 5 + W / 10, H / 3);
    const Vec2 across(W / 5 - 70, 0);
    const Vec2 pinkOnRise(936, of(0.76, H));
    // In stage 3 the block spans 60.5 to 360.5 in height and the laser lies at 348.4, so it is
    // inside the block, 12.1 under the surface on which the pink ball starts.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {142, 360},
         {994, 360},
         {lift(Size(284, 40), Vec2(426, 30), Vec2(710, 30), 2), noDraw(568, 320, 568, 640), box(142, 320, 284, 40),
          box(994, 320, 284, 40)}},
        {AREA,
         1,
         {5 * W / 6, 2 * H / 3 + 40},
         {5 * W / 6, 160},
         {lift(Size(THIRD, 40), Vec2(W / 6, 320), Vec2(W / 6 + 568, 320), 2), noDraw(THIRD, 220, 2 * THIRD, 640),
          box(5 * W / 6, 30.5f, THIRD, 60), box(5 * W / 6, 2 * H / 3, THIRD + 200, 40)}},
        {AREA,
         2,
         Vec2(of(0.2, W), of(0.8, H) + 42) + shift,
         Vec2(of(0.9, W), of(0.2, H) + 52) + shift,
         {box(of(0.2, W) - 50, of(0.8, H) - 100, 120, 40), box(of(0.9, W) - 50, of(0.2, H) + 10 - 100, 120, 40),
          lift(Size(400, 40), stair1, stair1 + step, 1.5f), lift(Size(400, 40), stair2, stair2 + step, 1.5f),
          lift(Size(400, 40), stair3, stair3 + step, 1.5f), noDraw(568, 220, 1136, 320)}},
        // The pink ball stands 80 above the block's reported height.
        {AREA,
         3,
         {200, 200},
         {W - (THIRD + 1) / 2, 381},
         {floorWall(), rightWall(), box(W - (THIRD + 1) / 2, 210.5f, THIRD, 300),
          lift(Size(240, 40), Vec2(936, 320), Vec2(936, 320 + of(0.4, H)), 3),
          laser(of(0.86, W), of(0.56, H) - 10, THIRD), noDraw(2 * THIRD + W / 6, 320, THIRD, 640)}},
        {AREA,
         4,
         {568, 80},
         {568, of(0.9, H)},
         {floorWall(), lift(Size(284, 40), Vec2(568, 320), Vec2(568, 320 + of(0.35, H)), 2),
          noDraw(568, 490, 1136, 300)}},
        {AREA,
         5,
         {162, 340},
         {852, 540},
         {box(568, 30.5f, 284, 60), lift(Size(284, 40), Vec2(164, 0), Vec2(164, 290), 3), noDraw(568, 60, 1136, 320),
          noDraw(142, 480, 334, 520)}},
        {AREA,
         6,
         {568, of(0.8, H) - 58},
         {568, of(0.2, H) - 48},
         {box(568, of(0.8, H) - 100, 120, 40), box(568, of(0.2, H) - 90, 120, 40),
          lift(Size(300, 40), shuttle, shuttle - Vec2(of(0.2, W), 0), 1), noDraw(568, of(0.35, H), 1136, of(0.7, H))}},
        {AREA,
         7,
         {W / 10 + 50, 2 * H / 3 + 40},
         {9 * W / 10, 80},
         {lift(Size(W / 5, 40), upper, upper + across, 2), lift(Size(W / 5, 40), lower, lower + across, 2),
          noDraw(568, 320, 3 * W / 5, 640), box(W / 10, 2 * H / 3, W / 5, 40), box(9 * W / 10, 30.5f, W / 5, 60),
          box(568, 5 * H / 6 + 20, 60, H / 3), box(568, H / 6 - 20, 60, H / 3)}},
        {AREA,
         8,
         {142, 2 * H / 3 - 75},
         {994, 80},
         {lift(Size(264, 40), Vec2(426, 405), Vec2(710, 405), 2), noDraw(568, 512, 1136, of(0.4, H)),
          box(142, 30.5f, 284, 60), box(994, 30.5f, 284, 60), box(568, 145, 60, 480)}},
        {AREA, 9, {150, of(0.6, H) + 42}, pinkOnRise, risingPlatform(Size(), 0)},
        {AREA, 10, {150, of(0.6, H) + 42}, pinkOnRise, risingPlatform(Size(40, 100), 30)},
        {AREA, 11, {150, of(0.6, H) + 72}, pinkOnRise, risingPlatform(Size(40, 140), 50)},
    };
    return lines;
}

class StoryStageArea26Test : public StoryStageFixture {};

TEST_F(StoryStageArea26Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area26Lines());
}

// The platforms of a level's lifts in adding order.
std::vector<Node*> platformsOf(Level* level)
{
    std::vector<Node*> platforms;
    for (Lift* lift : childrenOf<Lift>(level)) {
        platforms.push_back(lift->getPlatform());
    }
    return platforms;
}

// Within a frame's travel of where the run should be.
constexpr float RUN_TOLERANCE = 2.0f;

TEST_F(StoryStageArea26Test, TheStaircaseLiftsWaitForTheSceneThenRunOutAndBack)
{
    Level* level = AreaSelector::getStageInArea({AREA, 2});
    ASSERT_NE(level, nullptr);
    const std::vector<Node*> platforms = platformsOf(level);
    ASSERT_EQ(platforms.size(), 3u);
    std::vector<Vec2> starts;
    for (Node* platform : platforms) {
        starts.push_back(platform->getPosition());
    }
    const Vec2 move(of(0.15, W), 0);
    scene->addChild(level);
    frames(90);
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        // The run of 170.4 takes 1.5 seconds, which is 90 frames, so the platforms are at the far
        // end now. At an even speed that is about 1.9 a frame, just inside the tolerance of 2.
        EXPECT_NEAR(platforms[i]->getPosition().distance(starts[i] + move), 0.0f, RUN_TOLERANCE) << i;
    }
    frames(90);
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        EXPECT_NEAR(platforms[i]->getPosition().distance(starts[i]), 0.0f, RUN_TOLERANCE) << i;
    }
}

TEST_F(StoryStageArea26Test, ABallOnALiftIsHeldUntilTheStartThenRidesWithIt)
{
    Level* level = AreaSelector::getStageInArea({AREA, 2});
    ASSERT_NE(level, nullptr);
    Node* platform = platformsOf(level).front();
    // Resting on the first lift's platform, 40 high.
    const Vec2 onTop = platform->getPosition() + Vec2(0, 20 + StageBuilder::BALL_RADIUS);
    level->setBluePos(onTop);
    Ball* blue = level->getBalls()[0];
    scene->addChild(level);
    // A whole run out and back: the platform slides under the ball, which stays put.
    frames(180);
    // The 180 frames also bring the platform back to its start, so it is under the ball again for
    // the next step.
    expectNear(blue->getPosition(), onTop, "held before the start");
    EXPECT_FALSE(blue->getPhysicsBody()->isDynamic());

    // Started as the platform sets out again: the ball goes along on top of it.
    level->start();
    // One run out. The ball has to make only 30 of the platform's 170.4, which leaves room for it
    // to slip.
    frames(90);
    EXPECT_GT(blue->getPositionX() - onTop.x, 30.0f);
    EXPECT_NEAR(blue->getPositionY(), onTop.y, 2.0f);
    // 200 is half the platform's width, so the ball's centre is still over it.
    EXPECT_LT(std::fabs(blue->getPositionX() - platform->getPositionX()), 200.0f);
}

TEST_F(StoryStageArea26Test, ThePostRidesWithItsPlatformThroughAWholeRun)
{
    for (int index : {10, 11}) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr);
        const std::vector<Node*> platforms = platformsOf(level);
        ASSERT_EQ(platforms.size(), 2u) << index;
        // The post is added after the platform, so it is second: the offset is (-80, 30) in stage
        // 10 and (-80, 50) in stage 11.
        const Vec2 offset = platforms[1]->getPosition() - platforms[0]->getPosition();
        scene->addChild(level);
        // Eight seconds: up and back down.
        for (int step = 0; step < 16; ++step) {
            // Half a second at a time, so the two are compared along the way and not just at the
            // ends.
            frames(30);
            expectNear(platforms[1]->getPosition() - platforms[0]->getPosition(), offset,
                       "index " + std::to_string(index));
        }
        level->removeFromParentAndCleanup(true);
    }
}

TEST_F(StoryStageArea26Test, ABallRollingOverTheBlockSurvivesTheLaserBuriedInIt)
{
    Level* level = AreaSelector::getStageInArea({AREA, 3});
    ASSERT_NE(level, nullptr);
    scene->addChild(level);
    // A ball is not dynamic before the start, so the push has to come after it.
    level->start();
    Ball* pink = level->getBalls()[1];
    // Rolls left along the block's top, over the whole laser.
    pink->getPhysicsBody()->setVelocity(Vec2(-150, 0));
    frames(90);
    EXPECT_EQ(level->getDiedBall(), nullptr);
    EXPECT_LT(pink->getPositionX(), of(0.86, W) - 100);
}

// The line falls on the blue ball and rolls it off its ledge onto the staircase of lifts,
// which hand it down to the pink one; the ride takes a few runs of the lifts.
const Solution SOLUTIONS[] = {
    {{25, 2}, {{90, 470}, {100, 520}, {200, 600}}, 2 * PLAY_FRAMES},
};

// Each row of SOLUTIONS becomes one test, named by solutionName: a stage, the points of the line
// to draw and the frames allowed. A new row needs no further code. The prefix has to stay unique
// among the instantiations of this suite.
INSTANTIATE_TEST_SUITE_P(AreasTwentyThreeToTwentySeven, StoryPlayThroughLiftsTest, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
