/*
 * Checks a block that stands until something touches it, then fades over a set time and stops
 * holding what rests on it. The first contact starts the fade, updates count the remaining alpha
 * down, and at zero the block's children are removed. Its editor scale is kept on the drawn shape
 * and multiplied into the size only when that is read or saved.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/Ball.h"
#include "game/system/object/FadeOutObject.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"

namespace {

class FadeOutObjectTest : public GimmickFixture {
protected:
    Ball* dropBall(const platform::Vec2& from)
    {
        Ball* ball = Ball::create(Ball::BLUE);
        ball->toPhysicsObject(true);
        ball->setPosition(from);
        scene->addChild(ball);
        return ball;
    }
};

TEST_F(FadeOutObjectTest, StandsUntilTouchedThenFadesOverItsTimeAndVanishes)
{
    FadeOutObject* block = FadeOutObject::create({100, 50}, 2.0f);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getLocalZOrder(), FadeOutObject::Z_ORDER);
    block->setPosition(400, 200);
    scene->addChild(block);
    // As long as the whole fade takes, to show that time alone does not start it.
    frames(120);
    EXPECT_FALSE(block->isFading());
    EXPECT_FLOAT_EQ(block->getRemaining(), FadeOutObject::FULL_ALPHA);

    Ball* ball = dropBall({400, 260});
    int framesToTouch = 0;
    // The limit of 60 frames keeps a missed contact from looping for ever.
    while (!block->isFading() && framesToTouch < 60) {
        frames(1);
        ++framesToTouch;
    }
    ASSERT_TRUE(block->isFading());
    // The ball rests on the block while it fades.
    frames(60);
    // 60 frames are one of the two seconds, so half the alpha is left. The margin allows for the
    // frame in which the touch happened.
    EXPECT_NEAR(block->getRemaining(), FadeOutObject::FULL_ALPHA / 2, 2.0f);
    EXPECT_GT(ball->getPositionY(), 240.0f);
    // 60 + 62 = 122 frames, just over the 120 that two seconds take.
    frames(62);
    EXPECT_TRUE(block->getChildren().empty());
    frames(30);
    EXPECT_LT(ball->getPositionY(), 200.0f);
}

TEST_F(FadeOutObjectTest, ZeroFadeTimeRemovesTheBlockAtTheFirstUpdate)
{
    // The entry has no fadeouttime, which gives a time of zero.
    rapidjson::Document entry = parseEntry(R"({"type":15,"size":[100,50],"position":[400,200]})");
    FadeOutObject* block = FadeOutObject::create(entry);
    ASSERT_NE(block, nullptr);
    scene->addChild(block);
    dropBall({400, 260});
    frames(30);
    EXPECT_TRUE(block->getChildren().empty());
}

TEST_F(FadeOutObjectTest, EditorScaleFoldsIntoTheWrittenSize)
{
    FadeOutObject* block = FadeOutObject::create({100, 50}, 2.0f);
    block->setScale(2.0f, 1.0f);
    // One negative factor rejects the whole call: y 3 is dropped too, so the height stays 50 and
    // not 150.
    block->setScale(-1.0f, 3.0f);
    EXPECT_FLOAT_EQ(block->getScaleX(), 2.0f);
    EXPECT_EQ(block->getContentSize(), platform::Size(200, 50));
    // Here the shape node really is scaled, while the block reports the enlarged size.
    EXPECT_FLOAT_EQ(block->getShapeNode()->Node::getScaleX(), 2.0f);
    block->setPosition(300, 100);
    const std::string text = entryOf(block);
    EXPECT_EQ(text, R"({"type":15,"size":[200,50],"position":[300,100],"rotation":0,"fadeouttime":2})");
    rapidjson::Document entry = parseEntry(text);
    FadeOutObject* loaded = FadeOutObject::create(entry);
    EXPECT_EQ(loaded->getContentSize(), platform::Size(200, 50));
    EXPECT_FLOAT_EQ(loaded->getScaleX(), 1.0f);
    // Saving the loaded block gives the same text, so the factor 2 is not applied a second time.
    EXPECT_EQ(entryOf(loaded), text);
}

} // namespace
