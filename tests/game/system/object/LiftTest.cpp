#include "tests/game/system/GimmickFixture.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/Lift.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/DrawNode.h"

namespace {

class LiftTest : public GimmickFixture {
protected:
    Lift* addLift(const platform::Vec2& from, const platform::Vec2& to)
    {
        Lift* lift = Lift::create(platform::Size(200, 20), from, to, 2.0f);
        scene->addChild(lift);
        return lift;
    }

    // A falling obstacle box of 40 x 40 centred at the point.
    platform::Node* addBox(const platform::Vec2& at)
    {
        platform::Node* node = platform::Node::create();
        platform::PhysicsBody* body = platform::PhysicsBody::createBox({40, 40});
        PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
        node->setPhysicsBody(body);
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }
};

TEST_F(LiftTest, PlatformRunsToItsEndAndBackForever)
{
    Lift* lift = addLift({100, 30}, {300, 30});
    EXPECT_EQ(lift->getPlatform()->getPosition(), platform::Vec2(100, 30));
    EXPECT_FALSE(lift->getPlatform()->getPhysicsBody()->isDynamic());
    // Within a frame's travel of where the run should be.
    frames(60);
    EXPECT_NEAR(lift->getPlatform()->getPositionX(), 200.0f, 2.0f);
    EXPECT_NEAR(lift->getVelocity().x, 100.0f, 1.0f);
    EXPECT_FLOAT_EQ(lift->getVelocity().y, 0.0f);
    frames(60);
    EXPECT_NEAR(lift->getPlatform()->getPositionX(), 300.0f, 2.0f);
    frames(120);
    EXPECT_NEAR(lift->getPlatform()->getPositionX(), 100.0f, 2.0f);
}

TEST_F(LiftTest, HorizontalRiderIsDraggedUpToTheLiftsSpeedAndListedOnce)
{
    Lift* lift = addLift({300, 100}, {800, 100});
    platform::Node* box = addBox({300, 131});
    platform::PhysicsBody* body = box->getPhysicsBody();
    frames(30);
    ASSERT_EQ(lift->getRiders().size(), 1u);
    EXPECT_EQ(lift->getRiders().front()->getBody(), body);
    // The lift moves at 250; the rider is pushed towards that speed and never beyond it.
    EXPECT_GT(body->getVelocity().x, 200.0f);
    EXPECT_LE(body->getVelocity().x, lift->getVelocity().x + 1.0f);
}

TEST_F(LiftTest, VerticalRiderMovesWithTheLiftAndSideContactsPassThrough)
{
    Lift* lift = addLift({300, 100}, {300, 400});
    platform::Node* rider = addBox({300, 131});
    // Moves in from the side, level with the platform: its contact point is off the top edge.
    platform::Node* side = addBox({150, 100});
    side->getPhysicsBody()->setGravityEnable(false);
    side->getPhysicsBody()->setVelocity({300, 0});
    frames(40);
    ASSERT_EQ(lift->getRiders().size(), 1u);
    EXPECT_EQ(lift->getRiders().front()->getBody(), rider->getPhysicsBody());
    // The lift's frame update sets the rider's vertical speed to its own.
    platform::Director::getInstance()->getScheduler()->update(FIXED_STEP);
    EXPECT_GT(lift->getVelocity().y, 100.0f);
    EXPECT_FLOAT_EQ(rider->getPhysicsBody()->getVelocity().y, lift->getVelocity().y);
    EXPECT_GT(side->getPositionX(), 300.0f);
}

TEST_F(LiftTest, RidersLeavingTheWorldAreDropped)
{
    Lift* lift = addLift({300, 100}, {800, 100});
    platform::Node* box = addBox({300, 131});
    frames(20);
    ASSERT_EQ(lift->getRiders().size(), 1u);
    box->getPhysicsBody()->removeAllShapes();
    box->removeFromParent();
    platform::AutoreleasePool::getInstance().drain();
    frames(2);
    EXPECT_TRUE(lift->getRiders().empty());
}

} // namespace
