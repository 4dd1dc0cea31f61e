/*
 * Steps actions by hand on a sprite and reads back what it shows. The frames sit at x = 0, 4 and 8
 * of one texture, so the sprite's texture rectangle tells which frame is current. The tests cover
 * looping, reversing, endless repetition, inputs that give no object, and horizontal flipping.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/Animate.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/actions/FlipX.h"
#include "platform/scene/actions/RepeatForever.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Three 4 x 4 frames side by side on one 12 x 4 texture.
Vector<SpriteFrame*> threeFrames()
{
    rendertest::context();
    // 12 x 4 pixels at 4 bytes each make 192 bytes, all opaque white.
    std::vector<std::uint8_t> pixels(12 * 4 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 12, 4, Size(12, 4));
    texture->autorelease();
    Vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        frames.pushBack(SpriteFrame::create(texture, Rect(4.0f * i, 0, 4, 4)));
    }
    return frames;
}

float shownFrameX(const Sprite* sprite)
{
    return sprite->getTextureRect().origin.x;
}

} // namespace

TEST(AnimateTest, ShowsEachFrameForItsDelayOverEveryLoopAndEndsOnTheLast)
{
    Vector<SpriteFrame*> frames = threeFrames();
    Sprite* sprite = Sprite::createWithSpriteFrame(frames.at(0));
    Animate* animate = Animate::create(Animation::createWithSpriteFrames(frames, 0.125f, 2));
    ASSERT_NE(animate, nullptr);
    // 3 frames * 0.125 * 2 loops = 0.75.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.75f);

    animate->startWithTarget(sprite);
    // Seven steps cover the times 0 to 0.75. At the very end the loop must not wrap to the first
    // frame, so 8 appears twice.
    const float expected[] = {0, 4, 8, 0, 4, 8, 8};
    for (float x : expected) {
        animate->step(0.125f); // the first step shows progress 0
        EXPECT_FLOAT_EQ(shownFrameX(sprite), x);
    }
    EXPECT_TRUE(animate->isDone());

    Animate* backwards = animate->reverse();
    backwards->startWithTarget(sprite);
    // The reversed action starts on what was the last frame.
    backwards->step(0.0f);
    EXPECT_FLOAT_EQ(shownFrameX(sprite), 8);
    rendertest::drainPool();
}

TEST(AnimateTest, RepeatsWithoutEndAndRefusesEmptyAnimations)
{
    Vector<SpriteFrame*> frames = threeFrames();
    Sprite* sprite = Sprite::createWithSpriteFrame(frames.at(0));
    RepeatForever* endless = RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 1.0f)));
    endless->startWithTarget(sprite);
    endless->step(0.0f);
    // One frame per second with three frames, so second 3 shows x = 0 and second 7 shows x = 4.
    for (int second = 1; second <= 7; ++second) {
        endless->step(1.0f);
        EXPECT_FLOAT_EQ(shownFrameX(sprite), 4.0f * static_cast<float>(second % 3)) << second;
    }
    EXPECT_FALSE(endless->isDone());

    // Null, an empty frame list and a negative delay are each refused with a null result.
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(Animation::createWithSpriteFrames(Vector<SpriteFrame*>(), 0.1f)), nullptr);
    EXPECT_EQ(Animation::createWithSpriteFrames(frames, -1.0f), nullptr);
    rendertest::drainPool();
}

TEST(AnimateTest, FlipActionsMirrorASpriteWithoutTouchingItsScale)
{
    Sprite* sprite = Sprite::createWithSpriteFrame(threeFrames().at(0));
    FlipX* flip = FlipX::create(true);
    flip->startWithTarget(sprite);
    flip->step(0.0f);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
    rendertest::drainPool();
}
