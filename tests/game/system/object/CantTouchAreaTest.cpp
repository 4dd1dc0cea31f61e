/*
 * Checks an area that physics queries can find but balls fall through, and how the editor resizes
 * it. Its body has empty collision and contact masks, so it takes part in shape queries only.
 * Scaling changes the sizes of the net, the outline and the saved entry at once, while the body
 * follows only when it is set again.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/Ball.h"
#include "game/system/object/CantTouchArea.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"

namespace {

class CantTouchAreaTest : public GimmickFixture {};

TEST_F(CantTouchAreaTest, BallsFallThroughItsBodyWhichOnlyQueriesFind)
{
    CantTouchArea* area = CantTouchArea::create({400, 300}, {200, 100});
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getLocalZOrder(), CantTouchArea::Z_ORDER);
    platform::PhysicsBody* body = area->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    EXPECT_EQ(body->getCollisionBitmask(), 0u);
    EXPECT_EQ(body->getContactTestBitmask(), 0u);
    scene->addChild(area);
    // The drawing's query finds it whatever its masks.
    bool found = false;
    // A circle of radius 5 whose offset puts it at (450, 320), well inside the area.
    platform::PhysicsShapeCircle* probe = platform::PhysicsShapeCircle::create(5, {}, {450, 320});
    // The lambda captures nothing; the flag reaches it through the data pointer.
    world->shapeQuery([](cpShape*, cpContactPointSet*, void* data) { *static_cast<bool*>(data) = true; }, probe,
                      &found);
    EXPECT_TRUE(found);

    Ball* ball = Ball::create(Ball::BLUE);
    ball->toPhysicsObject(true);
    ball->setPosition(400, 380);
    scene->addChild(ball);
    frames(60);
    // The ball started above the area at 380. Anything solid there would have held it up well
    // above 200.
    EXPECT_LT(ball->getPositionY(), 200.0f);
}

TEST_F(CantTouchAreaTest, EditorScaleResizesTheNetAndTheEntry)
{
    CantTouchArea* area = CantTouchArea::create({400, 300}, {200, 100});
    EXPECT_EQ(entryOf(area), R"({"type":4,"position":[400,300],"size":[200,100],"rotation":0})");
    area->setScale(1.5f, 1.0f);
    EXPECT_EQ(area->getContentSize(), platform::Size(300, 100));
    EXPECT_EQ(area->getNet()->getTextureRect().size, platform::Size(300, 100));
    EXPECT_EQ(area->getOutline()->getContentSize(), platform::Size(300, 100));
    // The override stores the factor and the sizes carry it, so the node's real scale stays 1.
    EXPECT_FLOAT_EQ(area->Node::getScaleX(), 1.0f);
    // A negative factor is ignored and the earlier 1.5 stays.
    area->setScale(-1.0f, 1.0f);
    EXPECT_FLOAT_EQ(area->getScaleX(), 1.5f);
    // Factors apply to the size at creation and not to the current one: 200 * 2 = 400, where
    // building on 300 would give 600.
    area->setScale(2.0f, 2.0f);
    EXPECT_EQ(entryOf(area), R"({"type":4,"position":[400,300],"size":[400,200],"rotation":0})");

    // The body keeps its size until it is rebuilt for the new one.
    auto boxSize = [](CantTouchArea* of) {
        return dynamic_cast<platform::PhysicsShapeBox*>(of->getPhysicsBody()->getShapes().front())->getSize();
    };
    EXPECT_EQ(boxSize(area), platform::Size(200, 100));
    // Passing the area's own body asks for one of the current size; passing null takes the body
    // away.
    area->setPhysicsBody(area->getPhysicsBody());
    EXPECT_EQ(boxSize(area), platform::Size(400, 200));
    area->setPhysicsBody(nullptr);
    EXPECT_EQ(area->getPhysicsBody(), nullptr);

    rapidjson::Document entry = parseEntry(R"({"type":4,"position":[10,20],"size":[30,40],"rotation":45})");
    CantTouchArea* loaded = CantTouchArea::create(entry);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPosition(), platform::Vec2(10, 20));
    EXPECT_EQ(loaded->getContentSize(), platform::Size(30, 40));
    EXPECT_FLOAT_EQ(loaded->getRotation(), 45.0f);
}

} // namespace
