/*
 * Checks how the stage editor keeps track of placed objects and finds the one under a point.
 * Objects are put on the scene and registered with a StageMakeMediator, which takes their physics
 * body away, answers hit tests with the newest match and counts just the objects that use up the
 * stage's limit. The counter label that shows this count against the limit is tested on its own.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "craft/editor/CraftRemainObjectNode.h"
#include "craft/editor/StageMakeMediator.h"
#include "game/system/Ball.h"
#include "game/system/line/Spline.h"
#include "game/system/line/SplineAnchor.h"
#include "game/system/object/Box.h"
#include "game/system/object/Circle.h"
#include "platform/text/Label.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

class StageMakeMediatorTest : public editor_test::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The fixture takes its own reference here and gives it back in TearDown, before the base
        // fixture is taken down.
        mediator = StageMakeMediator::create();
        mediator->retain();
    }

    void TearDown() override
    {
        mediator->release();
        EditorFixture::TearDown();
    }

    // A static box of that size on the scene at the point.
    Box* placeBox(const Vec2& at, float side)
    {
        Box* box = Box::create(platform::Size(side, side), false);
        box->setPosition(at);
        scene->addChild(box);
        return box;
    }

    StageMakeMediator* mediator = nullptr;
};

TEST_F(StageMakeMediatorTest, BallsAndAnchorsAreRegisteredButNotCounted)
{
    EXPECT_EQ(mediator->getContainsObject(Vec2(0.0f, 0.0f)), nullptr);
    EXPECT_EQ(mediator->getManagedObjectsCount(), 0);
    for (Ball::Type type : {Ball::BLUE, Ball::PINK}) {
        Ball* ball = Ball::create(type);
        scene->addChild(ball);
        mediator->addManagedObjects(ball);
    }
    Spline* spline = Spline::create(false, false);
    scene->addChild(spline);
    mediator->addManagedObjects(spline);
    for (SplineAnchor* anchor : spline->getAnchorList()) {
        mediator->addManagedObjects(anchor);
    }
    for (int i = 0; i < 3; ++i) {
        mediator->addManagedObjects(placeBox(Vec2(100.0f * static_cast<float>(i + 1), 100.0f), 50.0f));
    }
    // The list holds everything registered, here two balls, one spline, its anchors and three
    // boxes. The count takes in just the spline and the boxes, 1 + 3 = 4.
    EXPECT_EQ(mediator->getManagedObjects().size(), 2u + 1u + spline->getAnchorList().size() + 3u);
    EXPECT_EQ(mediator->getManagedObjectsCount(), 4);
}

TEST_F(StageMakeMediatorTest, TheNewestObjectWinsAndEdgesCountAsInside)
{
    // The boxes overlap: the older one spans x from 250 to 350 and the newer one from 290 to 390.
    // So x = 320 lies in both, 255 in the older one alone, and 249.9 just outside.
    Box* older = placeBox(Vec2(300.0f, 300.0f), 100.0f);
    Box* newer = placeBox(Vec2(340.0f, 300.0f), 100.0f);
    ASSERT_NE(older->getPhysicsBody(), nullptr);
    mediator->addManagedObjects(older);
    mediator->addManagedObjects(newer);
    EXPECT_EQ(older->getPhysicsBody(), nullptr) << "registering takes the body";
    EXPECT_EQ(mediator->getContainsObject(Vec2(320.0f, 300.0f)), newer);
    EXPECT_EQ(mediator->getContainsObject(Vec2(255.0f, 300.0f)), older);
    EXPECT_EQ(mediator->getContainsObject(Vec2(250.0f, 350.0f)), older) << "a corner";
    EXPECT_EQ(mediator->getContainsObject(Vec2(249.9f, 300.0f)), nullptr);
    mediator->removeManagedObjects(newer);
    // Removing an object that is no longer registered has to be harmless.
    mediator->removeManagedObjects(newer);
    EXPECT_EQ(mediator->getContainsObject(Vec2(320.0f, 300.0f)), older);
    EXPECT_EQ(newer->getPhysicsBody(), nullptr) << "nor does it come back";
}

TEST_F(StageMakeMediatorTest, ARotatedCircleHoldsItsCentreButNotItsBoxCorners)
{
    Circle* circle = Circle::create(50.0f, false);
    circle->setPosition(Vec2(500.0f, 300.0f));
    circle->setRotation(33.0f);
    scene->addChild(circle);
    mediator->addManagedObjects(circle);
    EXPECT_EQ(mediator->getContainsObject(Vec2(500.0f, 300.0f)), circle);
    // Each point is 47 away from the centre on both axes, about 66.5 in a straight line. That is
    // beyond the radius of 50 but still within the upright square around the circle, so a plain
    // box test would wrongly accept it.
    for (const Vec2& corner :
         {Vec2(453.0f, 253.0f), Vec2(547.0f, 347.0f), Vec2(453.0f, 347.0f), Vec2(547.0f, 253.0f)}) {
        EXPECT_EQ(mediator->getContainsObject(corner), nullptr) << corner.x << "," << corner.y;
    }
}

TEST_F(StageMakeMediatorTest, TheCounterShowsTheCountOutOfTheLimit)
{
    // The number given to create is shown at once, without waiting for an update.
    CraftRemainObjectNode* counter = CraftRemainObjectNode::create(0);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getLabel()->getString(), "0 / 100");
    counter->update(37);
    EXPECT_EQ(counter->getLabel()->getString(), "37 / 100");
}

} // namespace
