/*
 * Checks the droid's three groups of moves on a running scene: taking and throwing the pencil,
 * swaying, and hopping to a point. The fixture places a fresh droid in the scene, and each test
 * calls a move, lets simulated time pass and then reads position, rotation, parent or the number
 * of running actions. The pencil starts as the droid's child and becomes the scene's child when
 * thrown.
 */
#include "app/title/TitleDroid.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "tests/app/GameSceneFixture.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

class TitleDroidTest : public GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        // The title scene's.
        sheets.hold(sprite::OPENING_ANDROID);
        scene = platform::Scene::create();
        director->runWithScene(scene);
        step(1);
        droid = TitleDroid::create();
        ASSERT_NE(droid, nullptr);
        droid->setPosition(Vec2(300, 200));
        scene->addChild(droid);
    }

    platform::Scene* scene = nullptr;
    TitleDroid* droid = nullptr;
};

TEST_F(TitleDroidTest, PencilMovesNeedThePencil)
{
    // Before hasPen() there is no pencil to move, so both calls must return without starting an
    // action.
    droid->changePenDirection();
    droid->throwPencil();
    EXPECT_EQ(droid->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(droid->getPencil(), nullptr);

    droid->hasPen();
    ASSERT_NE(droid->getPencil(), nullptr);
    EXPECT_EQ(droid->getPencil()->getParent(), droid);
    // The time given is a little longer than the pencil's fall, so the check sees its resting
    // place.
    stepSeconds(1.1f);
    // The pencil has landed on the head.
    EXPECT_NEAR(droid->getPencil()->getPositionY(),
                TitleDroid::HEIGHT + droid->getPencil()->getContentSize().height / 2.0f + 10.0f, 0.01f);
}

TEST_F(TitleDroidTest, ThrownPencilFliesFromTheDroidAndFinishStateTakesIt)
{
    droid->hasPen();
    stepSeconds(1.1f);
    // Read before the throw, because this position is relative to the droid and the throw moves
    // the pencil to the scene's coordinates.
    const Vec2 inDroid = droid->getPencil()->getPosition();
    droid->throwPencil();
    platform::Sprite* pencil = droid->getPencil();
    EXPECT_EQ(pencil->getParent(), scene);
    // The parent changes but the place on screen must not: the droid's (300, 200) plus the
    // pencil's offset is the same point seen from the scene.
    EXPECT_EQ(pencil->getPosition(), droid->getPosition() + inDroid);
    stepSeconds(0.5f);
    droid->finishState();
    EXPECT_EQ(pencil->getParent(), nullptr);
    EXPECT_FLOAT_EQ(droid->getRotation(), 0.0f);

    // After the pencil has removed itself nothing more happens to it.
    droid->finishState();
    // The droid still returns the same pencil here although it has no parent, so a non-null pencil
    // alone does not mean it is on screen.
    droid->changePenDirection();
    EXPECT_EQ(droid->getPencil(), pencil);
}

TEST_F(TitleDroidTest, SwayRocksOnceAndFinishTurnsBackUpright)
{
    droid->finishSway();
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(droid->getRotation(), 0.0f);
    EXPECT_EQ(droid->getNumberOfRunningActions(), 0u);

    droid->sway();
    // The second call must not stack another action on the first; one running action is expected.
    droid->sway();
    EXPECT_TRUE(droid->isSwaying());
    EXPECT_EQ(droid->getNumberOfRunningActions(), 1u);
    stepSeconds(0.1f);
    EXPECT_GT(droid->getRotation(), 0.0f);
    droid->finishSway();
    EXPECT_FALSE(droid->isSwaying());
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(droid->getRotation(), 0.0f);
    EXPECT_EQ(droid->getNumberOfRunningActions(), 0u);
}

TEST_F(TitleDroidTest, HopsByDistance)
{
    struct Case {
        float distance;
        float seconds;
    };
    // The time steps from one to two seconds somewhere above 480 and at or below 600 units.
    const Case cases[] = {{180.0f, 1.0f}, {480.0f, 1.0f}, {600.0f, 2.0f}, {960.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const Vec2 start = droid->getPosition();
        const Vec2 target = start + Vec2(c.distance, 0.0f);
        droid->moveTo(target);
        // Brackets the arrival: 0.1 s early the droid is still more than one unit short, and 0.05
        // s after the end it stands exactly on the target.
        stepSeconds(c.seconds - 0.1f);
        EXPECT_LT(droid->getPositionX(), target.x - 1.0f);
        stepSeconds(0.15f);
        EXPECT_EQ(droid->getPosition(), target);
        EXPECT_EQ(droid->getNumberOfRunningActions(), 0u);
        droid->setPosition(start);
    }
}

} // namespace
