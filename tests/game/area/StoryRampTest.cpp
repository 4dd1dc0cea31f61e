// The ramps of area 12 in the play scene: shaded under the arc and nothing above, solid under
// their unseen fill.
#include "tests/game/area/StoryPlayThrough.h"

#include "game/system/Ball.h"
#include "game/system/UserLine.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

using namespace story_play;

namespace {

// Stage 139: the left ramp's arc about (468, 520), radius 426.67, 190 to 260 degrees.
const stage::Information HALF_PIPE{11, 6};
const Vec2 LEFT_CENTRE(468, 520);
const float RADIUS = 640.0f * 2 / 3;

float leftSurfaceAt(float x)
{
    return LEFT_CENTRE.y - std::sqrt(RADIUS * RADIUS - (x - LEFT_CENTRE.x) * (x - LEFT_CENTRE.x));
}

class StoryRampTest : public StoryPlayFixture {
protected:
    // Draws the frame and keeps it as gallery/<test name>.png for a person to look at.
    platform::Image* screenshot()
    {
        runFrames(1);
        platform::Image* frame = renderHost()->captureFrame();
        EXPECT_NE(frame, nullptr);
        const std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "gallery";
        std::filesystem::create_directories(folder);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(frame->saveToFile((folder / (test + ".png")).string()));
        return frame;
    }

    // The pixel at a stage point; the window's 1136 x 640 fill the whole frame.
    static platform::Color4B pixel(const platform::Image* frame, const Vec2& point)
    {
        const int x = static_cast<int>(point.x * static_cast<float>(frame->getWidth()) / 1136.0f);
        const int y = frame->getHeight() - 1 - static_cast<int>(point.y * static_cast<float>(frame->getHeight()) / 640.0f);
        const std::uint8_t* p = frame->getData() + (static_cast<std::size_t>(y) * frame->getWidth() + x) * 4;
        return platform::Color4B(p[0], p[1], p[2], p[3]);
    }

    // The drawn lines of the scene that were given a body.
    static int solidLines(const platform::Node* node)
    {
        int count = 0;
        for (platform::Node* child : node->getChildren()) {
            if (dynamic_cast<UserLine*>(child) != nullptr && child->getPhysicsBody() != nullptr) {
                ++count;
            }
            count += solidLines(child);
        }
        return count;
    }

    static bool shaded(const platform::Color4B& colour)
    {
        return std::abs(colour.r - 149) <= 3 && std::abs(colour.g - 149) <= 3 && std::abs(colour.b - 149) <= 3;
    }
};

TEST_F(StoryRampTest, TheShadingFillsUnderTheArcAndNothingAbove)
{
    GameScene* scene = openStage(HALF_PIPE);
    ASSERT_NE(scene, nullptr);
    runFrames(120);
    platform::Image* frame = screenshot();
    ASSERT_NE(frame, nullptr);
    for (const Vec2& under : {Vec2(100, 250), Vec2(166, 150), Vec2(300, 60), Vec2(1036, 250), Vec2(836, 60)}) {
        EXPECT_TRUE(shaded(pixel(frame, under))) << under.x << ", " << under.y;
    }
    for (const Vec2& above : {Vec2(100, 380), Vec2(300, 200), Vec2(1036, 380), Vec2(836, 200)}) {
        EXPECT_FALSE(shaded(pixel(frame, above))) << above.x << ", " << above.y;
    }
}

// A stroke under the surface, where only the unseen fill is, gives no line; one in the open
// air does. The blue ball then rolls down the ramp, never below its surface.
TEST_F(StoryRampTest, TheRampIsSolidUnderItsUnseenFill)
{
    GameScene* scene = openStage(HALF_PIPE);
    ASSERT_NE(scene, nullptr);
    runFrames(30);
    draw({Vec2(60, 250), Vec2(150, 150), Vec2(300, 60)});
    runFrames(1);
    EXPECT_EQ(solidLines(scene), 0);
    draw({Vec2(160, 560), Vec2(300, 560)});
    runFrames(1);
    EXPECT_EQ(solidLines(scene), 1);
    ASSERT_TRUE(scene->getLevel()->isStarted());
    Ball* blue = scene->getLevel()->getBalls().front();
    float lowest = blue->getPositionY();
    for (int frame = 0; frame < 90; ++frame) {
        runFrames(1);
        const Vec2 at = blue->getPosition();
        if (at.x > 60 && at.x < 380) {
            EXPECT_GE(at.y, leftSurfaceAt(at.x) + 22.0f) << "frame " << frame << " at " << at.x;
        }
        lowest = std::fmin(lowest, at.y);
    }
    EXPECT_LT(lowest, 300.0f);
}

} // namespace
