/*
 * Checks a floor board that turns on a fixed pin. The board and the pin have separate holders with
 * a body each, and a joint ties them together once the floor is in the scene. One test loads the
 * board and runs frames; the others look at scaling, saving and a floor whose physics has been
 * disabled.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/RotateFloor.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJointDistance.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawNode.h"

namespace {

class RotateFloorTest : public GimmickFixture {};

TEST_F(RotateFloorTest, BoardTurnsAboutItsPinedCentreUnderALoad)
{
    RotateFloor* floor = RotateFloor::create({400, 40});
    ASSERT_NE(floor, nullptr);
    platform::PhysicsBody* board = floor->getBoardHolder()->getPhysicsBody();
    platform::PhysicsBody* pin = floor->getPinHolder()->getPhysicsBody();
    EXPECT_TRUE(board->isDynamic());
    EXPECT_FLOAT_EQ(board->getMoment(), RotateFloor::BOARD_MOMENT);
    EXPECT_FALSE(pin->isDynamic());
    auto* pinCircle = dynamic_cast<platform::PhysicsShapeCircle*>(pin->getShapes().front());
    ASSERT_NE(pinCircle, nullptr);
    EXPECT_FLOAT_EQ(pinCircle->getRadius(), 5.0f);
    // The pin collides with nothing; otherwise it would push against the board that covers it.
    EXPECT_EQ(pin->getCollisionBitmask(), 0u);

    floor->setFloorMoment(1000.0f);
    floor->setPosition(500, 300);
    scene->addChild(floor);
    EXPECT_EQ(world->getAllJoints().size(), 1u);
    // A weight on the right end turns the board clockwise; its centre stays on the pin.
    platform::Node* weight = platform::Node::create();
    platform::PhysicsBody* weightBody = platform::PhysicsBody::createBox({30, 30});
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(weightBody);
    weight->setPhysicsBody(weightBody);
    // The weight starts 180 right of the pin, within the board's half length of 200. Its lower
    // edge is at 336 - 15 = 321, one point above the board's top at 300 + 20.
    weight->setPosition(680, 336);
    scene->addChild(weight);
    frames(30);
    EXPECT_GT(floor->getBoardHolder()->getRotation(), 1.0f);
    EXPECT_NEAR(board->getPosition().x, 500.0f, 1.0f);
    EXPECT_NEAR(board->getPosition().y, 300.0f, 1.0f);
}

TEST_F(RotateFloorTest, ScaleResizesTheDrawingOnlyAndIgnoresNegativeFactors)
{
    RotateFloor* floor = RotateFloor::create({400, 40});
    // One negative factor rejects the whole call: the valid 2 for the height is ignored too.
    floor->setScale(-1.0f, 2.0f);
    EXPECT_EQ(floor->getContentSize(), platform::Size(400, 40));
    floor->setScale(2.0f, 1.0f);
    EXPECT_EQ(floor->getContentSize(), platform::Size(800, 40));
    // The factor goes to the board's drawing and the content size. The pin keeps its scale, and
    // the floor reports 2 through its own getter while the scale stored in Node stays 1.
    EXPECT_FLOAT_EQ(floor->getBoard()->Node::getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(floor->getPin()->Node::getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(floor->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(floor->Node::getScaleX(), 1.0f);
    floor->setPosition(100, 200);
    // The scale is already contained in the size, 400 * 2 = 800, so the loaded floor starts at
    // scale 1.
    EXPECT_EQ(entryOf(floor), R"({"type":7,"position":[100,200],"size":[800,40],"rotation":0})");
    rapidjson::Document entry = parseEntry(entryOf(floor));
    RotateFloor* loaded = RotateFloor::create(entry);
    EXPECT_EQ(loaded->getContentSize(), platform::Size(800, 40));
    EXPECT_FLOAT_EQ(loaded->getScaleX(), 1.0f);
}

TEST_F(RotateFloorTest, DisabledFloorKeepsItsDrawingWithoutBodiesOrJoint)
{
    RotateFloor* floor = RotateFloor::create({400, 40});
    // This comes before the floor enters the scene, so no joint is found in the world afterwards.
    floor->disablePhisicsBody();
    scene->addChild(floor);
    EXPECT_EQ(floor->getBoardHolder()->getPhysicsBody(), nullptr);
    EXPECT_EQ(floor->getPinHolder()->getPhysicsBody(), nullptr);
    EXPECT_TRUE(world->getAllJoints().empty());
    EXPECT_GT(floor->getBoard()->getVertexCount(), 0u);
}

} // namespace
