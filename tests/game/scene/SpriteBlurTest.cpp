/*
 * Draws a blurred sprite off screen and reads back one pixel to see how far white has spread. The
 * stripe texture is white at column 16 of 32 and black elsewhere, while the pixel read lies at
 * column 18, so it stays dark until the blur carries white two columns over. The tests take that
 * reading before and after a radius is set, after the renderer event, and for two sprites in turn.
 */
#include "game/scene/SpriteBlur.h"
#include "tests/game/scene/StageImageFixture.h"

#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/EventDispatcher.h"

#include <vector>

namespace {

constexpr int SIDE = 32;

// A black square with one white column in the middle.
class SpriteBlurTest : public StageImageFixture {
protected:
    platform::Texture2D* stripeTexture()
    {
        std::vector<std::uint8_t> pixels(SIDE * SIDE * 4, 0);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                std::uint8_t* p = &pixels[(y * SIDE + x) * 4];
                // Column 16 gets 255 in red, green and blue. Alpha is 255 everywhere, so the black
                // is opaque.
                p[0] = p[1] = p[2] = x == SIDE / 2 ? 255 : 0;
                p[3] = 255;
            }
        }
        auto* image = new platform::Image();
        EXPECT_TRUE(image->initWithRawData(pixels.data(), SIDE, SIDE, true));
        platform::Texture2D* texture = platform::TextureCache::getInstance()->addImage(image, "blur_stripe");
        image->release();
        return texture;
    }

    // The white of the pixel beside the stripe, drawn through the blur.
    int besideStripe(SpriteBlur* sprite, const std::string& name)
    {
        platform::Node* holder = platform::Node::create();
        holder->setContentSize(platform::Size(SIDE, SIDE));
        sprite->setPosition(SIDE / 2.0f, SIDE / 2.0f);
        // Leaving the old parent drops its reference. Without this one the sprite could be
        // destroyed before the holder takes it.
        sprite->retain();
        sprite->removeFromParent();
        holder->addChild(sprite);
        sprite->release();
        platform::Image* image = capture(holder, name);
        return pixel(image, SIDE / 2 + 2, SIDE / 2).r;
    }
};

} // namespace

TEST_F(SpriteBlurTest, TheShaderSpreadsTheStripeAndARebuildKeepsRadiusAndSamples)
{
    SpriteBlur* sprite = SpriteBlur::create(stripeTexture(), platform::Rect(0, 0, SIDE, SIDE));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->hasCustomProgram());
    EXPECT_EQ(sprite->getBlurRadius(), 0.0f);
    scene->addChild(sprite);
    EXPECT_LT(besideStripe(sprite, "blur_sharp"), 10);

    sprite->setBlurRadius(4.0f);
    sprite->setBlurSampleNum(9.0f);
    // Kept as the yardstick for the reading after the rebuild.
    const int blurred = besideStripe(sprite, "blur_soft");
    EXPECT_GT(blurred, 10);

    director->getEventDispatcher()->dispatchCustomEvent(SpriteBlur::RENDERER_RECREATED_EVENT);
    EXPECT_EQ(sprite->getBlurRadius(), 4.0f);
    EXPECT_EQ(sprite->getBlurSampleNum(), 9.0f);
    EXPECT_NEAR(besideStripe(sprite, "blur_rebuilt"), blurred, 2);
}

TEST_F(SpriteBlurTest, BlurredSpritesShareOneProgramWithUniformsOfTheirOwn)
{
    SpriteBlur* soft = SpriteBlur::create(stripeTexture(), platform::Rect(0, 0, SIDE, SIDE));
    SpriteBlur* sharp = SpriteBlur::create(stripeTexture(), platform::Rect(0, 0, SIDE, SIDE));
    ASSERT_NE(soft, nullptr);
    ASSERT_NE(sharp, nullptr);
    // With one program in common, a radius stored in the program would leak from one sprite to the
    // other. Drawing the soft sprite first would then show up as white in the sharp one.
    EXPECT_EQ(soft->getGLProgram(), sharp->getGLProgram());
    scene->addChild(soft);
    scene->addChild(sharp);
    soft->setBlurRadius(4.0f);
    EXPECT_GT(besideStripe(soft, "shared_soft"), 10);
    EXPECT_LT(besideStripe(sharp, "shared_sharp"), 10);
}

TEST_F(SpriteBlurTest, NoTextureMakesNoSprite)
{
    EXPECT_EQ(SpriteBlur::create(nullptr, platform::Rect(0, 0, SIDE, SIDE)), nullptr);
}
