// The curved ramps of the story stages: solid under their unseen fill, shaded under the arc.
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/scene/StageImageFixture.h"

#include "app/SpriteFrameManager.h"
#include "game/area/AreaSelector.h"
#include "game/system/Ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::Vec2;

namespace {

constexpr float RAMP_HALF_WIDTH = 5.0f;
constexpr float BALL_RADIUS = 22.0f;

// A ramp of a stage: the arc its surface follows, a stroke lying wholly in its unseen fill
// and one elsewhere that starts the stage.
struct Ramp {
    stage::Information stage;
    Vec2 centre;
    float radius;
    int fromDegrees;
    int toDegrees;
    std::vector<Vec2> strokeInTheFill;
    std::vector<Vec2> startingStroke;
};

Vec2 arcPoint(const Ramp& ramp, float radius, int degrees)
{
    const float radians = static_cast<float>(degrees) * 3.1415927f / 180.0f;
    return {ramp.centre.x + radius * std::cos(radians), ramp.centre.y + radius * std::sin(radians)};
}

const Ramp RAMPS[] = {
    {{15, 3}, {638, 560}, 568, 190, 250, {{150, 200}, {300, 50}}, {{700, 300}, {750, 300}}},
    {{15, 4}, {1136.0f / 3, 670}, 648, 270, 340, {{700, 60}, {950, 200}}, {{150, 300}, {200, 300}}},
};

class StoryRampArea16Test : public story_play::StoryPlayFixture, public ::testing::WithParamInterface<Ramp> {};

// No stroke can be drawn inside the fill; the blue ball then lands on the ramp and rolls
// down it, never sinking below the surface line.
TEST_P(StoryRampArea16Test, TheFillRefusesStrokesAndTheBallRollsOverTheRamp)
{
    const Ramp& ramp = GetParam();
    GameScene* scene = openStage(ramp.stage);
    ASSERT_NE(scene, nullptr);
    runFrames(30);
    Level* level = scene->getLevel();
    draw(ramp.strokeInTheFill);
    EXPECT_FALSE(level->isStarted());
    draw(ramp.startingStroke);
    ASSERT_TRUE(level->isStarted());

    Ball* blue = level->getBalls()[0];
    const float startX = blue->getPosition().x;
    const float lowX = arcPoint(ramp, ramp.radius, ramp.fromDegrees < 270 ? ramp.toDegrees : ramp.fromDegrees).x;
    const float deepest = ramp.radius - RAMP_HALF_WIDTH - BALL_RADIUS + 1.0f;
    int frame = 0;
    for (; frame < story_play::PLAY_FRAMES && (blue->getPosition().x - lowX) * (startX - lowX) > 0; ++frame) {
        runFrames(1);
        EXPECT_LE(blue->getPosition().distance(ramp.centre), deepest) << "frame " << frame;
    }
    EXPECT_LT(frame, story_play::PLAY_FRAMES) << "the ball never reached the ramp's low end";
}

INSTANTIATE_TEST_SUITE_P(Area16, StoryRampArea16Test, ::testing::ValuesIn(RAMPS));

class StoryRampArea16PictureTest : public StageImageFixture {};

// Stage 185 drawn alone, with the sheets of its play scene: grey just under the arc, nothing just above it.
TEST_F(StoryRampArea16PictureTest, TheShadingFillsUnderTheArcAndNothingAbove)
{
    const Ramp& ramp = RAMPS[1];
    for (const std::string& sheet : GameSceneData::create(StageData::create(ramp.stage), 0)->getSpriteFramesFiles()) {
        SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
    }
    Level* stage = AreaSelector::getStageInArea(ramp.stage);
    ASSERT_NE(stage, nullptr);
    scene->addChild(stage);
    runFrames(1);
    platform::Image* image = capture(stage, "stage185");
    ASSERT_NE(image, nullptr);
    for (int degrees = 275; degrees <= 335; degrees += 10) {
        const Vec2 under = arcPoint(ramp, ramp.radius + 25.0f, degrees);
        const Vec2 above = arcPoint(ramp, ramp.radius - 25.0f, degrees);
        const platform::Color4B shade = pixel(image, static_cast<int>(under.x), static_cast<int>(under.y));
        EXPECT_EQ(shade.a, 255) << degrees;
        EXPECT_NEAR(shade.r, 149, 1) << degrees;
        EXPECT_EQ(pixel(image, static_cast<int>(above.x), static_cast<int>(above.y)).a, 0) << degrees;
    }
}

} // namespace
