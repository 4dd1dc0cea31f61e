// Fade-out blocks and belts of the late story stages, played in the play scene.
#include "tests/game/area/StoryPlayThrough.h"

#include "game/system/Ball.h"
#include "game/system/line/UserLine.h"
#include "game/system/object/BeltConveyor.h"
#include "game/system/object/FadeOutObject.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace story_play;

namespace {

// A short stroke high up where nothing of the stage is near: it starts the stage.
const std::vector<Vec2> STARTING_STROKE {{540, 560}, {640, 560}};

// The first node of that kind under the node, depth first.
template <typename T>
T* firstBelow(const platform::Node* node)
{
    for (platform::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            return typed;
        }
        if (T* deeper = firstBelow<T>(child)) {
            return deeper;
        }
    }
    return nullptr;
}

class StoryFadeAndBeltStagesTest : public StoryPlayFixture {
protected:
    // The stage opened and started by a stroke away from everything.
    Level* startedStage(const stage::Information& stage)
    {
        GameScene* scene = openStage(stage);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        runFrames(30);
        draw(STARTING_STROKE);
        EXPECT_TRUE(scene->getLevel()->isStarted());
        return scene->getLevel();
    }
};

// Stage 389: the blue ball on the belt is pushed ever closer to the belt's speed of 200 to
// the left, and carried out through the open left edge, which fails the attempt.
TEST_F(StoryFadeAndBeltStagesTest, TheBeltCarriesTheBlueBallOutThroughTheLeftEdge)
{
    Level* level = startedStage({32, 4});
    ASSERT_NE(level, nullptr);
    Ball* blue = level->getBalls()[0];
    float previous = 0.0f;
    // Along the belt, before the ball rolls off its round end.
    for (int frame = 0; frame < 80; ++frame) {
        runFrames(1);
        const float velocity = blue->getPhysicsBody()->getVelocity().x;
        EXPECT_LE(velocity, previous) << frame;
        EXPECT_GT(velocity, -200.5f) << frame;
        previous = velocity;
    }
    EXPECT_LT(previous, -140.0f);
    bool leftThroughTheEdge = false;
    for (int frame = 0; frame < 120 && !leftThroughTheEdge; ++frame) {
        runFrames(1);
        leftThroughTheEdge = blue->getPositionX() < 0.0f;
    }
    EXPECT_TRUE(leftThroughTheEdge);
    GameResultScene* result = playUntilResult();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->getData()->isCompleted());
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

} // namespace
