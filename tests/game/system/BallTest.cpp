/*
 * Checks a ball from its creation through scaling, appearing, dying and being written as JSON, and
 * then the burst shown on contact. Balls come from Ball::create(), and tests that need a parent or
 * passing time put their nodes into the fixture's scene and step it with frames(). Effects are
 * found by looking through a node's children, which also shows that they remove themselves when
 * finished.
 */
#include "tests/game/system/StageWorldFixture.h"

#include "game/system/Ball.h"
#include "game/system/BallContactEffect.h"
#include "game/system/BallDeadEffect.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "ui/effect/DisperseEffect.h"
#include "ui/effect/StarEffect.h"

#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>

using platform::Vec2;

namespace {

class BallTest : public StageWorldFixture {
protected:
    // A parent of the stage's size in the running scene.
    platform::Node* stage()
    {
        platform::Node* node = platform::Node::create();
        // The height matters to the dying test, which expects a ball above the stage to end at y =
        // 640.
        node->setContentSize({1136.0f, 640.0f});
        scene->addChild(node);
        return node;
    }

    // Counts direct children only. The predicate is a plain function pointer, so a static member
    // such as isDeadEffect fits, but a capturing lambda does not.
    static int childrenOfKind(const platform::Node* parent, bool (*is)(const platform::Node*))
    {
        int count = 0;
        for (const platform::Node* child : parent->getChildren()) {
            count += is(child) ? 1 : 0;
        }
        return count;
    }
    static bool isDeadEffect(const platform::Node* node)
    {
        return dynamic_cast<const BallDeadEffect*>(node) != nullptr;
    }
};

TEST_F(BallTest, EachColourHasItsTintTypeAndFixedCircleBody)
{
    struct Case {
        Ball::Type type;
        platform::Color3B color;
        object::Type objectType;
        float density;
    };
    for (const Case& c : {Case {Ball::BLUE, {62, 191, 240}, object::BLUE_BALL, 0.15f},
                          Case {Ball::PINK, {238, 135, 180}, object::PINK_BALL, 0.1f}}) {
        Ball* ball = Ball::create(c.type);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->getColor(), c.color);
        EXPECT_EQ(ball->getType(), c.objectType);
        // The object type follows from the colour, so setting another type must have no effect.
        ball->setType(object::BOX);
        EXPECT_EQ(ball->getType(), c.objectType);

        platform::PhysicsBody* body = ball->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        // A new ball is held in place; only toPhysicsObject(true) below makes it dynamic.
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getCategoryBitmask(), 1u);
        ASSERT_EQ(body->getShapes().size(), 1u);
        const auto* circle = dynamic_cast<const platform::PhysicsShapeCircle*>(body->getShapes().at(0));
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->getRadius(), 22.0f);
        EXPECT_FLOAT_EQ(circle->getDensity(), c.density);

        ball->toPhysicsObject(true);
        // The conversion replaces the body, so a pointer fetched earlier must not be used
        // afterwards. Here only its address is compared.
        EXPECT_NE(ball->getPhysicsBody(), body);
        EXPECT_TRUE(ball->getPhysicsBody()->isDynamic());
    }
}

TEST_F(BallTest, ScalesOnlyUniformly)
{
    Ball* ball = Ball::create(Ball::BLUE);
    // A call with two different factors is ignored altogether: both axes stay at 1 rather than
    // taking one of the values.
    ball->setScale(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(ball->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(ball->getScaleY(), 1.0f);
    ball->setScale(2.0f);
    EXPECT_FLOAT_EQ(ball->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(ball->getScaleY(), 2.0f);
}

TEST_F(BallTest, DyingMovesIntoTheStageAndBurstsOnce)
{
    platform::Node* parent = stage();
    Ball* ball = Ball::create(Ball::PINK);
    // Outside on both axes: x = -50 is brought up to 0 and y = 700 down to 640. Ball and burst
    // must both end at that point.
    ball->setPosition(-50.0f, 700.0f);
    parent->addChild(ball);

    ball->die();
    // The second call must change nothing; a repeat that was let through would leave two effects
    // under the parent.
    ball->die();
    EXPECT_TRUE(ball->isDied());
    EXPECT_FALSE(ball->isVisible());
    // Death hides the ball but does not take its body away.
    EXPECT_NE(ball->getPhysicsBody(), nullptr);
    EXPECT_EQ(ball->getPosition(), Vec2(0.0f, 640.0f));
    ASSERT_EQ(childrenOfKind(parent, isDeadEffect), 1);

    const BallDeadEffect* effect = nullptr;
    for (const platform::Node* child : parent->getChildren()) {
        if (isDeadEffect(child)) {
            effect = static_cast<const BallDeadEffect*>(child);
        }
    }
    EXPECT_EQ(effect->getPosition(), Vec2(0.0f, 640.0f));
    EXPECT_EQ(effect->getLocalZOrder(), 12);
    EXPECT_EQ(effect->getSpecks().size(), 40u);
    EXPECT_EQ(effect->getChildrenCount(), 40u);
    EXPECT_EQ(effect->getSpecks().at(0)->getColor(), Ball::PINK_COLOR);

    // Long enough for the burst to finish and leave the parent by itself.
    frames(125);
    EXPECT_EQ(childrenOfKind(parent, isDeadEffect), 0);
}

TEST_F(BallTest, WritesItsTypeAndPosition)
{
    Ball* ball = Ball::create(Ball::BLUE);
    ball->setPosition(100.0f, 200.5f);
    rapidjson::StringBuffer buffer;
    StageJson::Writer writer(buffer);
    ball->toJson(writer);
    // The whole string is compared, so the order of the keys and the form of the numbers count as
    // well: 100.0f is written as 100.
    EXPECT_STREQ(buffer.GetString(), R"({"type":12,"position":[100,200.5]})");
}

TEST_F(BallTest, AppearGrowsTheBallBackToFullSize)
{
    platform::Node* parent = stage();
    Ball* ball = Ball::create(Ball::BLUE);
    ball->setVisible(false);
    parent->addChild(ball);
    ball->appear();
    // The small scale is set at once by appear(), before any frame runs; growth and visibility are
    // checked 15 frames later.
    EXPECT_FLOAT_EQ(ball->getScale(), 0.6f);
    frames(15);
    EXPECT_TRUE(ball->isVisible());
    EXPECT_FLOAT_EQ(ball->getScale(), 1.0f);
}

TEST_F(BallTest, ContactEffectFallsBackToTheStarBurst)
{
    BallContactEffect* effect = BallContactEffect::create(static_cast<opening::Type>(7));
    ASSERT_NE(effect, nullptr);
    const auto* stars = dynamic_cast<const StarEffect*>(effect->getEffect());
    ASSERT_NE(stars, nullptr);
    EXPECT_FLOAT_EQ(stars->getDuration(), 2.0f);
    EXPECT_EQ(stars->getParticles().size(), 30u);

    scene->addChild(effect);
    effect->start();
    // The burst is still there at frame 75 and gone by frame 85. Only the child leaves; the effect
    // node itself stays in the scene.
    frames(75);
    EXPECT_EQ(effect->getChildrenCount(), 1u);
    frames(10);
    EXPECT_EQ(effect->getChildrenCount(), 0u);
}

} // namespace
