/*
 * Checks a conveyor belt's layout, how it drives the bodies on it, and how an editor scale ends up
 * in its level entry. Bodies come onto its rider list through contacts or addRidingObject, and
 * each update pulls their horizontal speed towards the belt's signed speed while turning the
 * gears. Scaling changes the belt's length instead of the node's scale, so the saved size can be
 * loaded again without a scale beside it.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/BeltConveyor.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/render/Sprite.h"

namespace {

class BeltConveyorTest : public GimmickFixture {
protected:
    // A weightless obstacle body in the world, moving at the velocity.
    platform::PhysicsBody* addFloatingBody(const platform::Vec2& at, const platform::Vec2& velocity)
    {
        platform::Node* node = platform::Node::create();
        platform::PhysicsBody* body = platform::PhysicsBody::createBox({20, 20});
        PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
        // Without gravity and away from the belt, only the rider list can change the body's speed.
        body->setGravityEnable(false);
        node->setPhysicsBody(body);
        node->setPosition(at);
        scene->addChild(node);
        body->setVelocity(velocity);
        return body;
    }

    // Runs the scheduled updates once with a known time step, so the expected speeds can be
    // written as exact multiples of it.
    void beltFrame() { platform::Director::getInstance()->getScheduler()->update(FIXED_STEP); }
};

TEST_F(BeltConveyorTest, BuildsItsFaceGearsAndRoundedBody)
{
    BeltConveyor* belt = BeltConveyor::create(300, BeltConveyor::RIGHT);
    ASSERT_NE(belt, nullptr);
    EXPECT_EQ(belt->getContentSize(), platform::Size(300, 70));
    EXPECT_EQ(belt->getSpeed(), 30);
    EXPECT_EQ(belt->getLocalZOrder(), BeltConveyor::Z_ORDER);
    // The gears sit 35 from either end: 35 and 300 - 35 = 265.
    EXPECT_EQ(belt->getFirstGear()->getPosition(), platform::Vec2(35, 33));
    EXPECT_EQ(belt->getSecondGear()->getPosition(), platform::Vec2(265, 33));

    platform::PhysicsBody* body = belt->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    ASSERT_EQ(body->getShapes().size(), 3u);
    auto* box = dynamic_cast<platform::PhysicsShapeBox*>(body->getShapes().at(0));
    ASSERT_NE(box, nullptr);
    // The box is 50 shorter than the belt and the circles round off its ends: 115 + 35 = 150, half
    // of the 300.
    EXPECT_EQ(box->getSize(), platform::Size(250, 60));
    for (std::size_t i = 1; i < 3; ++i) {
        auto* end = dynamic_cast<platform::PhysicsShapeCircle*>(body->getShapes().at(i));
        ASSERT_NE(end, nullptr);
        EXPECT_FLOAT_EQ(end->getRadius(), 35.0f);
        // The absolute value accepts the two ends in either order.
        EXPECT_FLOAT_EQ(std::fabs(end->getOffset().x), 115.0f);
        // The end circles report and collide like the box.
        EXPECT_EQ(end->getCategoryBitmask(), box->getCategoryBitmask());
        EXPECT_EQ(end->getContactTestBitmask(), box->getContactTestBitmask());
        EXPECT_FLOAT_EQ(end->getFriction(), 0.0f);
    }
}

TEST_F(BeltConveyorTest, SpeedTakesItsSignFromTheDirection)
{
    struct Case {
        BeltConveyor::DirectionType direction;
        int velocity;
        int speed;
    };
    // Only the size of the given velocity counts: -50 on a belt running right gives 50, and -70 on
    // one running left stays -70.
    for (const Case& c : {Case {BeltConveyor::LEFT, 100, -100}, Case {BeltConveyor::RIGHT, -50, 50},
                          Case {BeltConveyor::LEFT, -70, -70}, Case {BeltConveyor::RIGHT, 0, 0}}) {
        BeltConveyor* belt = BeltConveyor::create(300, c.direction);
        belt->setVelocity(c.velocity);
        EXPECT_EQ(belt->getSpeed(), c.speed) << c.velocity;
    }
}

TEST_F(BeltConveyorTest, RidersApproachTheBeltSpeedPastAFasterRider)
{
    BeltConveyor* belt = BeltConveyor::create(300, BeltConveyor::LEFT);
    belt->setVelocity(100);
    belt->setPosition(568, 100);
    scene->addChild(belt);
    platform::PhysicsBody* fast = addFloatingBody({100, 500}, {-150, 0});
    platform::PhysicsBody* still = addFloatingBody({300, 500}, {0, 0});
    platform::PhysicsBody* against = addFloatingBody({500, 500}, {40, 0});
    // The faster body goes in first, so an update that stopped at it instead of passing over it
    // would leave the other two unchanged. Adding it a second time must not list it twice.
    belt->addRidingObject(fast);
    belt->addRidingObject(still);
    belt->addRidingObject(fast);
    belt->addRidingObject(against);
    EXPECT_EQ(belt->getRiders().size(), 3u);

    beltFrame();
    // The belt runs at -100 and this body already does -150 the same way, so it is not slowed
    // down.
    EXPECT_FLOAT_EQ(fast->getVelocity().x, -150.0f);
    EXPECT_FLOAT_EQ(still->getVelocity().x, -100.0f * FIXED_STEP);
    // The change is the gap to the belt's speed times the step: -100 - 40 = -140, so a body moving
    // against the belt is turned harder than one at rest.
    EXPECT_FLOAT_EQ(against->getVelocity().x, 40.0f - 140.0f * FIXED_STEP);
    EXPECT_NEAR(belt->getFirstGear()->getRotation(), -100.0f * FIXED_STEP, 1e-4f);

    belt->removeRidingObject(still);
    EXPECT_EQ(belt->getRiders().size(), 2u);
}

TEST_F(BeltConveyorTest, ContactsListRidersOnceAndBodiesLeavingTheWorldAreDropped)
{
    BeltConveyor* belt = BeltConveyor::create(300, BeltConveyor::RIGHT);
    belt->setPosition(568, 100);
    scene->addChild(belt);
    platform::Node* box = platform::Node::create();
    platform::PhysicsBody* body = platform::PhysicsBody::createBox({40, 40});
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    box->setPhysicsBody(body);
    // The box is 40 high, so its bottom starts at 136, just above the belt, and 30 frames are
    // enough for it to land and be carried.
    box->setPosition(568, 156);
    scene->addChild(box);
    frames(30);
    ASSERT_EQ(belt->getRiders().size(), 1u);
    EXPECT_GT(body->getVelocity().x, 0.0f);

    box->removeFromParent();
    // The body may be freed with its node, so the belt must not keep a pointer to it. The test
    // itself reads only the list from here on.
    frames(2);
    EXPECT_TRUE(belt->getRiders().empty());
}

TEST_F(BeltConveyorTest, ScaleLengthensTheBeltWithoutStretchingIt)
{
    BeltConveyor* belt = BeltConveyor::create(300, BeltConveyor::RIGHT);
    // 300 * 0.2 would be 60, less than the two end radii of 35 together; the length stays at 300.
    belt->setScale(0.2f, 1.0f);
    EXPECT_EQ(belt->getContentSize(), platform::Size(300, 70));
    // Only the x factor is used; the height stays 70 and y reads back as 1.
    belt->setScale(2.0f, 5.0f);
    EXPECT_EQ(belt->getContentSize(), platform::Size(600, 70));
    EXPECT_FLOAT_EQ(belt->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(belt->getScaleY(), 1.0f);
    // The qualified call reads the real scale of the node, which stays 1 so that gears and face
    // are not stretched. The far gear moves to 600 - 35 = 565 instead.
    EXPECT_FLOAT_EQ(belt->Node::getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(belt->getSecondGear()->getPositionX(), 565.0f);

    belt->setVelocity(500);
    belt->setPosition(400, 200);
    belt->setRotation(10);
    // The size is written with the scale already in it, so the loaded belt is 600 long at scale 1.
    EXPECT_EQ(entryOf(belt),
              R"({"type":5,"position":[400,200],"size":[600,70],"rotation":10,"direction":0,"velocity":500})");
    rapidjson::Document entry = parseEntry(entryOf(belt));
    BeltConveyor* loaded = BeltConveyor::create(entry);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getContentSize(), platform::Size(600, 70));
    EXPECT_EQ(loaded->getSpeed(), 500);
    EXPECT_FLOAT_EQ(loaded->getRotation(), 10.0f);
}

} // namespace
