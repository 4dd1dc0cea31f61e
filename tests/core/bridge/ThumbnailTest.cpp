// The recording's stills as a flip-book: flipped, turned back in portrait, alternating.
#include "core/bridge/Thumbnail.h"
#include "tests/core/bridge/ThumbnailTextures.h"
#include "tests/platform/scene/SceneTestSupport.h"
#include "tests/support/RenderTestSupport.h"

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

using zf::core::video::Thumbnail;

namespace {

// The tests build flip-book nodes from plain coloured textures and check them in three ways: by
// their properties, by stepping frames through the animation, and by reading pixels of a rendered
// frame. The render context is set up before the director fixture, as the textures made in the
// tests need it.
class ThumbnailTest : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        rendertest::context();
        DirectorFixture::SetUp();
    }
};

TEST_F(ThumbnailTest, OrientationsTurnTheImageButNotTheNode)
{
    EXPECT_EQ(Thumbnail::intToDeviceOrientationType(0), Thumbnail::LANDSCAPE);
    EXPECT_EQ(Thumbnail::intToDeviceOrientationType(1), Thumbnail::PORTRAIT);
    // A value other than 1, such as 2, falls back to landscape.
    EXPECT_EQ(Thumbnail::intToDeviceOrientationType(2), Thumbnail::LANDSCAPE);
    EXPECT_EQ(Thumbnail::deviceOrientationToRotate(Thumbnail::PORTRAIT), 90.0f);
    EXPECT_EQ(Thumbnail::deviceOrientationToRotate(Thumbnail::LANDSCAPE), 0.0f);

    platform::Vector<platform::Texture2D*> textures {halvesTexture(64, 32, RED, BLUE)};
    Thumbnail* portrait = Thumbnail::create(textures, Thumbnail::PORTRAIT);
    ASSERT_NE(portrait, nullptr);
    // The rotation sits on the inner image, so the node still reports 64 by 32 in portrait; layout
    // code must not expect swapped sides.
    EXPECT_EQ(portrait->getContentSize(), platform::Size(64, 32));
    EXPECT_EQ(portrait->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
    EXPECT_EQ(portrait->getImage()->getRotation(), 90.0f);
    EXPECT_TRUE(portrait->getImage()->isFlippedY());
    // Half of 64 by 32: the image turns about the middle of the node.
    EXPECT_EQ(portrait->getImage()->getPosition(), platform::Vec2(32, 16));
    // Fading the node fades its image too, but tinting it does not.
    EXPECT_TRUE(portrait->isCascadeOpacityEnabled());
    EXPECT_FALSE(portrait->isCascadeColorEnabled());

    Thumbnail* landscape = Thumbnail::create(textures, Thumbnail::intToDeviceOrientationType(2));
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(landscape->getImage()->getRotation(), 0.0f);
    // Without a still there is nothing to show, so create returns null.
    EXPECT_EQ(Thumbnail::create({}, Thumbnail::LANDSCAPE), nullptr);
}

TEST_F(ThumbnailTest, TwoStillsAlternateEverySecondWithoutEndAndOneStays)
{
    platform::Scene* scene = startScene();
    platform::Texture2D* first = halvesTexture(16, 8, RED, RED);
    platform::Texture2D* second = halvesTexture(16, 8, BLUE, BLUE);
    Thumbnail* thumbnail = Thumbnail::create({first, second}, Thumbnail::LANDSCAPE);
    Thumbnail* still = Thumbnail::create({second}, Thumbnail::LANDSCAPE);
    scene->addChild(thumbnail);
    scene->addChild(still);
    thumbnail->startAnimation(1.0f, -1);
    still->startAnimation(1.0f, -1);
    // A single still has nothing to alternate with, so no action is started for it.
    EXPECT_EQ(still->getImage()->getNumberOfRunningActions(), 0u);
    // Half a second of offset puts each look below mid-way between two changes, at 0.5, 1.5, 2.5
    // seconds and so on, so a change landing a frame early or late does not matter.
    runFrames(30);
    // Eight looks cover four full rounds of the two stills, which shows that a count of -1 goes on
    // repeating.
    for (int shown = 0; shown < 8; ++shown) {
        EXPECT_EQ(thumbnail->getImage()->getTexture(), shown % 2 == 0 ? first : second) << shown;
        EXPECT_EQ(still->getImage()->getTexture(), second);
        runFrames(60);
    }
}

TEST_F(ThumbnailTest, TheGrabIsShownTheRightWayUp)
{
    // A grab comes upside down: its first rows are the bottom of the frame.
    Thumbnail* thumbnail = Thumbnail::create(
        {halvesTexture(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, BLUE, RED)}, Thumbnail::LANDSCAPE);
    ASSERT_NE(thumbnail, nullptr);
    // The texture is as large as the frame and the anchor is the centre, so placing it in the
    // middle covers the whole frame.
    thumbnail->setPosition(platform::Vec2(rendertest::FRAME_WIDTH / 2.0f, rendertest::FRAME_HEIGHT / 2.0f));
    // Kept as thumbnail.png in the test output for a person to look at.
    platform::Image* frame = rendertest::renderFrame("thumbnail", thumbnail);
    // Red, the second half of the texture, must appear here and blue near y 10; without the
    // vertical flip the two colours would change places.
    EXPECT_TRUE(rendertest::near(rendertest::pixel(frame, 10, rendertest::FRAME_HEIGHT - 10),
                                 platform::Color4B(255, 0, 0, 255)))
        << rendertest::describe(rendertest::pixel(frame, 10, rendertest::FRAME_HEIGHT - 10));
    EXPECT_TRUE(rendertest::near(rendertest::pixel(frame, 10, 10), platform::Color4B(0, 0, 255, 255)))
        << rendertest::describe(rendertest::pixel(frame, 10, 10));
}

} // namespace
