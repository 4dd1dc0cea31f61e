/*
 * Checks a gear's static body, its drawn hub discs, its turning and the corner points of a slanted
 * bar. The geometry is read from a freshly made gear, while the turning test first adds two gears
 * to the fixture's scene and lets frames run before it reads their angles.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/StagePhysicsConstants.h"
#include "game/system/object/Gear.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace {

class GearTest : public GimmickFixture {
protected:
    static Gear* makeGear(Gear::Direction direction)
    {
        return Gear::create(direction, 200, false, 40, {0.5f, 0.5f, 0.5f, 1.0f}, POLYGON_MATERIAL);
    }
};

TEST_F(GearTest, SpokesReachSizePlusHalfAToothAndTheHubHasThreeRings)
{
    Gear* gear = makeGear(0);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->getContentSize(), platform::Size(200, 200));
    EXPECT_EQ(gear->getLocalZOrder(), Gear::Z_ORDER);
    EXPECT_EQ(gear->getType(), object::GEAR);
    EXPECT_EQ(entryOf(gear), "");

    platform::PhysicsBody* body = gear->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    // 16 points with a tooth circle each, 15 bars between them, 3 hub circles.
    EXPECT_EQ(body->getShapes().size(), 34u);
    // A circle's farthest point lies at its offset length plus its radius. With size 200 and a
    // tooth of 40, the largest such sum is 200 + 40 / 2 = 220.
    float reach = 0.0f;
    int hubCircles = 0;
    for (platform::PhysicsShape* shape : body->getShapes()) {
        if (auto* circle = dynamic_cast<platform::PhysicsShapeCircle*>(shape)) {
            reach = std::max(reach, circle->getOffset().length() + circle->getRadius());
            hubCircles += circle->getRadius() > 100.0f ? 1 : 0;
        }
    }
    EXPECT_NEAR(reach, 220.0f, 1e-3f);
    EXPECT_EQ(hubCircles, 3);

    // Hub discs are sized in points whatever their frame's pixel size.
    std::vector<float> diameters;
    for (platform::Node* child : gear->getChildren().front()->getChildren()) {
        auto* disc = dynamic_cast<platform::Sprite*>(child);
        ASSERT_NE(disc, nullptr);
        // The drawn width is the frame's width times the scale kept in Node; the qualified call
        // bypasses an override of getScaleX.
        diameters.push_back(disc->getTextureRect().size.width * disc->Node::getScaleX());
    }
    ASSERT_EQ(diameters.size(), 3u);
    EXPECT_NEAR(diameters[0], 266.67f, 0.01f);
    EXPECT_NEAR(diameters[1], 200.0f, 0.01f);
    EXPECT_NEAR(diameters[2], 133.33f, 0.01f);
}

TEST_F(GearTest, TurnsThirtyDegreesASecondEachWay)
{
    Gear* clockwise = makeGear(0);
    Gear* counter = makeGear(1);
    scene->addChild(clockwise);
    scene->addChild(counter);
    // Sixty frames make one second, so the expected angle equals the speed in degrees per second.
    // Direction 1 flips the sign.
    frames(60);
    EXPECT_NEAR(clockwise->getRotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(counter->getRotation(), -30.0f, 1e-3f);
}

TEST_F(GearTest, RotatedLineVerticesLieAlongTheSegment)
{
    // Corners are relative to the segment's midpoint (0, 5): half the width 4 gives x = 2 and -2,
    // half the length 10 gives y = -5 and 5.
    const auto corners = Gear::createRotateLineVertices({0, 0}, {0, 10}, 4);
    const platform::Vec2 expected[] = {{2, -5}, {-2, -5}, {-2, 5}, {2, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5f) << i;
    }
}

} // namespace
