#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include "game/system/Ball.h"
#include "game/system/line/UserLine.h"
#include "game/system/object/FadeOutObject.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

using Things = std::vector<Thing>;

constexpr int AREA = 35;
const float W = 1136.0f;
const float H = 640.0f;

std::vector<Thing> fadingColumn()
{
    std::vector<Thing> things;
    for (int k = 1; k <= 5; ++k) {
        things.push_back(fadeOutBlock(853, 64 * static_cast<float>(k) + 27, 100, 64, 0.3f));
    }
    return things;
}

std::vector<Thing> fadingGrid()
{
    std::vector<Thing> things;
    for (int i = 0; i < 12; ++i) {
        const auto c = static_cast<float>(i % 4);
        const auto r = static_cast<float>(i / 4);
        things.push_back(fadeOutBlock(0.2f * W * (c + 1), H * (0.13f + 0.27f * r), 80, 80, 2));
    }
    return things;
}

const float X10 = W * 2 / 3;

const std::vector<StageLines>& area36Lines()
{
    static const std::vector<StageLines> lines = {
        {AREA, 0, {318, 420}, {818, 420}, {fadeOutBlock(568, 30, W, 60, 0.9f)}},
        {AREA, 1, {568, 280}, {568, 498}, {fadeOutBlock(568, 130, 100, 260, 3.7f), box(568, 460, 100, 30)}},
        {AREA, 2, {284, 320}, {852, 406}, Things {laser(568, 96, 1336), floorWall()} + fadingColumn()},
        {AREA,
         3,
         {W / 6, 470},
         {W * 5 / 6, H / 3 - 130},
         {box(334, 2 * (H - 62) / 3 + 40, 668, 40), box(802, (H - 62) / 3 + 40, 668, 40),
          fadeOutBlock(568, 30, W, 60, 8)}},
        {AREA, 4, {304, 362}, {832, 362}, {fadeOutBlock(568, 300, 300, 40, 3.4f)}},
        {AREA, 5, {284, 362}, {1002, 320}, {massed(disc(852, 320, 80), 1000), fadeOutBlock(284, 320, 568, 40, 3.5f)}},
        {AREA,
         6,
         {W / 6, 490},
         {W * 5 / 6, 490},
         {noDraw(568, H * 5 / 6, W / 3, H / 3), noDraw(568, H / 6, W / 3, H / 3), noDraw(W / 6, 320, W / 3, H / 3),
          noDraw(W * 5 / 6, 320, W / 3, H / 3), box(W / 6, H / 3 - 20, W / 3, 40),
          box(W * 5 / 6, H / 3 - 20, W / 3, 40), fadeOutBlock(568, 20, 200, 40, 1.5f)}},
        {AREA,
         7,
         {0.15f * W, 375},
         {0.85f * W, 375},
         {belt(184, 320, 418), belt(952, 320, 418), fadeOutBlock(568, 320, 100, 128, 0.3f),
          fadeOutBlock(568, 592, 100, 96, 0.3f), fadeOutBlock(568, 48, 100, 96, 0.15f), noDraw(179, 320, 418, H),
          noDraw(957, 320, 418, H)}},
        {AREA, 8, {0.2f * W, 510}, {0.8f * W, 330}, fadingGrid()},
        {AREA,
         9,
         {284, 375},
         {100, 90},
         {belt(284, 320, 568), belt(568, 35, W), fadeOutBlock(538 - 40, 287 - 111, 80, 222, 6)}},
        {AREA,
         10,
         {318, 340},
         {X10 + 50, 60},
         {box(X10 - 25, H / 6, 70, 40), box(X10 - 40, H / 12, 40, H / 6), box(X10 + 50, 10, 200, 40),
          box(X10 + 140, (H / 6 - 20) / 2, 40, H / 6 - 20), box(318, 300, 300, 40), noDraw(568, 160, W, 320),
          fadeOutBlock(X10 + 160 - 92.5f, H / 6 + 20 - 20, 185, 40, 4)}},
        {AREA,
         11,
         {150, 400},
         {818, 222},
         {box(688, 240, 40, 100), box(948, 240, 40, 100), box(818, 180, 300, 40), belt(284, 320, 368),
          noDraw(852, 320, 568, H), fadeOutBlock(813, 270, 250, 40, 4)}},
    };
    return lines;
}

class StoryStageArea36Test : public StoryStageFixture {};

TEST_F(StoryStageArea36Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area36Lines());
}

TEST_F(StoryStageArea36Test, BeltsRunAtTheirWholeSpeedsEachItsWay)
{
    expectBeltSpeeds(AREA, {{7, {650, -1200}}, {9, {250, 200}}, {11, {2000}}});
}

// Stage 421: the balls land on the fading floor; its first contact starts the fade, and 0.9 s
// (54 steps) later the block has neither shapes nor drawing, the balls bouncing on it
// meanwhile starting nothing anew; then the balls fall out of the level and the attempt fails.
TEST_F(StoryFadeAndBeltStagesTest, TheFloorVanishesItsFadeTimeAfterTheFirstContact)
{
    Level* level = startedStage({35, 0});
    ASSERT_NE(level, nullptr);
    FadeOutObject* floor = firstBelow<FadeOutObject>(level);
    ASSERT_NE(floor, nullptr);
    for (int frame = 0; frame < 120 && !floor->isFading(); ++frame) {
        runFrames(1);
    }
    ASSERT_TRUE(floor->isFading());
    const std::vector<Ball*> balls(level->getBalls().begin(), level->getBalls().end());
    for (Ball* ball : balls) {
        EXPECT_LT(ball->getPositionY(), 60.0f + 22.0f + 10.0f);
    }

    platform::PhysicsBody* body = floor->getBodyHolder()->getPhysicsBody();
    body->retain();
    // The starting line, drawn higher than the balls, lands on the fading floor meanwhile.
    auto* line = firstBelow<UserLine>(director->getRunningScene());
    ASSERT_NE(line, nullptr);
    bool lineLanded = false;
    for (int frame = 0; frame < 53; ++frame) {
        const float falling = line->getPhysicsBody()->getVelocity().y;
        runFrames(1);
        lineLanded = lineLanded || (falling < -100.0f && line->getPhysicsBody()->getVelocity().y > falling / 2.0f);
    }
    EXPECT_TRUE(lineLanded);
    EXPECT_FALSE(body->getShapes().empty());
    EXPECT_NE(floor->getShapeNode(), nullptr);
    runFrames(1);
    EXPECT_TRUE(body->getShapes().empty());
    EXPECT_TRUE(floor->getChildren().empty());
    body->release();

    GameResultScene* result = playUntilResult();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->getData()->isCompleted());
    for (Ball* ball : balls) {
        EXPECT_LT(ball->getPositionY(), 60.0f);
    }
}

const Solution SOLUTIONS[] = {
    // A V laid on the fading floor catches both falling balls and rolls them together at its
    // foot before the floor is gone.
    {{35, 0}, {{290, 300}, {568, 75}, {846, 300}}},
    // A rod dropped on the pink ball rolls it off its box; a second one rolls the blue ball
    // off the fading column a moment later, and the pink ball catches it in the fall.
    {{35, 1}, {{585, 540}, {700, 620}}, PLAY_FRAMES, {{15, {{585, 326}, {700, 406}}}}},
};

INSTANTIATE_TEST_SUITE_P(AreasThirtyThreeToFortyThree, StoryPlayThroughAreas33To43Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
