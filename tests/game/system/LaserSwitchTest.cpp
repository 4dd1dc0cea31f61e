/*
 * Puts lasers and switches into a stage world with a level, drops the level's blue ball on them
 * and reads back what the contact changed. A test builds its gimmicks, adds them to the level,
 * lets the ball fall and then steps the world with frames(); nothing moves between those calls.
 * The remaining tests need no ball: they compare content size, physics body and JSON entry, or
 * count frames of the bar's animation.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace {

class LaserSwitchTest : public GimmickFixture {
protected:
    void SetUp() override
    {
        GimmickFixture::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so without this
        // check the level would be added to a scene that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        level = Level::create();
        ASSERT_NE(level, nullptr);
        scene->addChild(level);
    }

    // The blue ball, falling from the point.
    Ball* dropBlueBall(const platform::Vec2& from)
    {
        // The ball is moved first and made dynamic afterwards, so it starts to fall from the given
        // point; until then the level holds its balls fixed.
        Ball* ball = level->getBalls().front();
        level->setBluePos(from);
        ball->toPhysicsObject(true);
        return ball;
    }

    static platform::Size bodyBoxSize(platform::Node* node)
    {
        // Looks at the first shape alone. The node must have a body with at least one shape; a
        // first shape that is not a box gives ZERO, which fails the comparison instead of
        // crashing.
        auto* box = dynamic_cast<platform::PhysicsShapeBox*>(node->getPhysicsBody()->getShapes().front());
        return box != nullptr ? box->getSize() : platform::Size::ZERO;
    }

    Level* level = nullptr;
};

TEST_F(LaserSwitchTest, BallPassesIntoTheLaserAndDies)
{
    Laser* deadly = Laser::create(200);
    deadly->setPosition(300, 200);
    level->addChild(deadly);
    Laser* elsewhere = Laser::create(200);
    elsewhere->setPosition(800, 500);
    level->addChild(elsewhere);
    Ball* ball = dropBlueBall({300, 260});
    frames(40);
    EXPECT_TRUE(ball->isDied());
    // No collision: the ball sank into the bar rather than resting on it.
    EXPECT_LT(ball->getPositionY(), 200 + 7 + Ball::RADIUS - 1);
}

TEST_F(LaserSwitchTest, LaserOutsideAStageIgnoresBalls)
{
    Laser* laser = Laser::create(200);
    laser->setPosition(300, 200);
    // Same place and same drop as in the test above, but the laser is a child of the scene and not
    // of the level, and then the ball survives.
    scene->addChild(laser);
    Ball* ball = dropBlueBall({300, 260});
    frames(40);
    EXPECT_FALSE(ball->isDied());
}

TEST_F(LaserSwitchTest, ScalingLengthensTheBarButNotTheBody)
{
    Laser* laser = Laser::create(300);
    EXPECT_EQ(laser->getContentSize(), platform::Size(300, 24));
    EXPECT_EQ(laser->getLocalZOrder(), Laser::Z_ORDER);
    EXPECT_EQ(bodyBoxSize(laser), platform::Size(300, 14));
    EXPECT_FALSE(laser->getPhysicsBody()->isDynamic());
    EXPECT_EQ(entryOf(laser), R"({"type":6,"position":[0,0],"size":[300,24],"rotation":0})");

    // The x scale goes into the length, 300 * 2 = 600, and the y scale is dropped. The node's own
    // scale stays 1, so nothing drawn is stretched, while the body keeps its 300 until a laser is
    // built from the entry.
    laser->setScale(2.0f, 5.0f);
    EXPECT_EQ(laser->getContentSize(), platform::Size(600, 24));
    EXPECT_FLOAT_EQ(laser->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(laser->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(laser->Node::getScaleX(), 1.0f);
    EXPECT_EQ(laser->getBarSprite()->getTextureRect().size, platform::Size(600, 14));
    EXPECT_EQ(bodyBoxSize(laser), platform::Size(300, 14));

    // The entry stores the scaled length, so the reloaded body spans the whole bar.
    rapidjson::Document entry = parseEntry(entryOf(laser));
    Laser* reloaded = Laser::create(entry);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(bodyBoxSize(reloaded), platform::Size(600, 14));
    EXPECT_EQ(entryOf(Laser::create(123.41f)), R"({"type":6,"position":[0,0],"size":[123.5,24],"rotation":0})");
}

TEST_F(LaserSwitchTest, BarFlipsEveryFifthOfASecondWithOneLoopAfterReentering)
{
    Laser* laser = Laser::create(100);
    level->addChild(laser);
    const auto reenter = [&] {
        // Removal without cleanup leaves the bar's actions in place, so an entry that added a loop
        // without dropping the old one would show up here as a count of 2.
        laser->removeFromParentAndCleanup(false);
        level->addChild(laser);
        EXPECT_EQ(laser->getBarSprite()->getNumberOfRunningActions(), 1u);
    };
    // Each entry starts the loop over, also part-way through a wait.
    for (int framesBefore : {0, 31}) {
        SCOPED_TRACE(framesBefore);
        frames(framesBefore);
        reenter();
        frames(11);
        EXPECT_FALSE(laser->getBarSprite()->isFlippedY());
        frames(2);
        EXPECT_TRUE(laser->getBarSprite()->isFlippedY());
        frames(12);
        EXPECT_FALSE(laser->getBarSprite()->isFlippedY());
    }
}

TEST_F(LaserSwitchTest, TouchedSwitchRemovesItsLasersAndVanishes)
{
    Laser* lasers[] = {Laser::create(100), Laser::create(100), Laser::create(100)};
    Switch* touched = Switch::create(lasers[0]);
    ASSERT_NE(touched, nullptr);
    touched->addLaser(lasers[1]);
    touched->addLaser(lasers[2]);
    // A null laser is ignored, so the count below stays at 3.
    touched->addLaser(nullptr);
    // Shares a laser with the touched switch but stands far from the ball, so losing that laser
    // must not make this switch vanish too.
    Switch* other = Switch::create(lasers[0]);
    for (int i = 0; i < 3; ++i) {
        lasers[i]->setPosition(100 + 200 * i, 500);
        level->addChild(lasers[i]);
    }
    touched->setPosition(300, 100);
    other->setPosition(900, 100);
    level->addChild(touched);
    level->addChild(other);
    EXPECT_EQ(touched->getLasers().size(), 3u);

    dropBlueBall({300, 180});
    frames(60);
    for (Laser* laser : lasers) {
        EXPECT_EQ(laser->getParent(), nullptr);
    }
    EXPECT_EQ(touched->getParent(), nullptr);
    // Only the touched switch acts.
    EXPECT_EQ(other->getParent(), level);
    EXPECT_TRUE(other->isVisible());
}

TEST_F(LaserSwitchTest, SwitchIsAFixedTOfItsLabelAndCannotBeScaled)
{
    Switch* button = Switch::create(nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->getLasers().empty());
    const platform::Size label = button->getButtonLabel()->getContentSize();
    // The height is 0.6 of the label's, and the two shapes counted below make up the T.
    EXPECT_EQ(button->getContentSize(), platform::Size(label.width, 0.6f * label.height));
    platform::PhysicsBody* body = button->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    EXPECT_EQ(body->getShapes().size(), 2u);
    EXPECT_TRUE(PhysicsUtil::bitmaskHasEnum(static_cast<int>(body->getCategoryBitmask()), ContactCategories::Switch));

    button->setScale(3.0f, 2.0f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(button->Node::getScaleX(), 1.0f);

    button->setPosition(40, 60);
    button->setRotation(90);
    // No size is written, since it follows from the label and scaling has no effect.
    EXPECT_EQ(entryOf(button), R"({"type":11,"position":[40,60],"rotation":90})");
    rapidjson::Document entry = parseEntry(entryOf(button));
    Switch* loaded = Switch::create(entry);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPosition(), platform::Vec2(40, 60));
    EXPECT_FLOAT_EQ(loaded->getRotation(), 90.0f);
    EXPECT_EQ(loaded->getPhysicsBody()->getShapes().size(), 2u);
    // The entry goes through another create() than the laser pointer does, so the body's shapes
    // and category are compared again.
    EXPECT_EQ(loaded->getPhysicsBody()->getCategoryBitmask(), body->getCategoryBitmask());
}

} // namespace
