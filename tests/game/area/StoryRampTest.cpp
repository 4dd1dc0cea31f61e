// The curved ramps of the story stages: solid under their unseen fill, shaded under the arc.
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/scene/StageImageFixture.h"

#include "app/common/SpriteFrameManager.h"
#include "game/area/AreaSelector.h"
#include "game/system/Ball.h"
#include "game/system/line/UserLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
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

void PrintTo(const Ramp& ramp, std::ostream* out)
{
    *out << "stage " << LevelManager::getStageNumber(ramp.stage);
}

Vec2 arcPoint(const Ramp& ramp, float radius, int degrees)
{
    const float radians = static_cast<float>(degrees) * 3.1415927f / 180.0f;
    return {ramp.centre.x + radius * std::cos(radians), ramp.centre.y + radius * std::sin(radians)};
}

const Ramp RAMPS[] = {
    // Stage 139's left ramp; the stroke runs under the arc from the outer box over the lines to the inner box.
    {{11, 6}, {468, 520}, 640.0f * 2 / 3, 190, 260, {{60, 250}, {150, 150}, {300, 60}}, {{160, 560}, {300, 560}}},
    {{15, 3}, {638, 560}, 568, 190, 250, {{150, 200}, {300, 50}}, {{700, 300}, {750, 300}}},
    {{15, 4}, {1136.0f / 3, 670}, 648, 270, 340, {{700, 60}, {950, 200}}, {{150, 300}, {200, 300}}},
};

class StoryRampTest : public story_play::StoryPlayFixture, public ::testing::WithParamInterface<Ramp> {
protected:
    // The drawn lines under the node that were given a body.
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
};

// No stroke drawn inside the fill becomes a line; the blue ball then lands on the ramp and rolls
// down it, never sinking below the surface line.
TEST_P(StoryRampTest, TheFillRefusesStrokesAndTheBallRollsOverTheRamp)
{
    const Ramp& ramp = GetParam();
    GameScene* scene = openStage(ramp.stage);
    ASSERT_NE(scene, nullptr);
    runFrames(30);
    Level* level = scene->getLevel();
    draw(ramp.strokeInTheFill);
    runFrames(1);
    EXPECT_EQ(solidLines(scene), 0);
    draw(ramp.startingStroke);
    runFrames(1);
    EXPECT_EQ(solidLines(scene), 1);
    ASSERT_TRUE(level->isStarted());

    Ball* blue = level->getBalls()[0];
    const float startX = blue->getPosition().x;
    const float lowX = arcPoint(ramp, ramp.radius, ramp.fromDegrees < 270 ? ramp.toDegrees : ramp.fromDegrees).x;
    // A landing ball sinks a few units into the surface before the contact pushes it out.
    const float deepest = ramp.radius - RAMP_HALF_WIDTH - BALL_RADIUS + 5.0f;
    int frame = 0;
    for (; frame < story_play::PLAY_FRAMES && (blue->getPosition().x - lowX) * (startX - lowX) > 0; ++frame) {
        runFrames(1);
        EXPECT_LE(blue->getPosition().distance(ramp.centre), deepest) << "frame " << frame;
    }
    EXPECT_LT(frame, story_play::PLAY_FRAMES) << "the ball never reached the ramp's low end";
}

INSTANTIATE_TEST_SUITE_P(Areas12And16, StoryRampTest, ::testing::ValuesIn(RAMPS),
                         [](const ::testing::TestParamInfo<Ramp>& ramp) {
                             return "Stage" + std::to_string(LevelManager::getStageNumber(ramp.param.stage));
                         });

class StoryRampPictureTest : public StageImageFixture {
protected:
    void TearDown() override
    {
        for (const std::string& sheet : sheets) {
            SpriteFrameManager::getInstance()->removeSpriteFrames(sheet);
        }
        StageImageFixture::TearDown();
    }

    void expectShadedUnderTheArc(const Ramp& ramp)
    {
        for (const std::string& sheet :
             GameSceneData::create(StageData::create(ramp.stage), 0)->getSpriteFramesFiles()) {
            SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
            sheets.push_back(sheet);
        }
        Level* stage = AreaSelector::getStageInArea(ramp.stage);
        ASSERT_NE(stage, nullptr);
        scene->addChild(stage);
        runFrames(1);
        const std::string name = "stage" + std::to_string(LevelManager::getStageNumber(ramp.stage));
        platform::Image* image = capture(stage, name);
        ASSERT_NE(image, nullptr);
        for (int degrees = ramp.fromDegrees + 5; degrees < ramp.toDegrees; degrees += 10) {
            const Vec2 under = arcPoint(ramp, ramp.radius + 25.0f, degrees);
            const Vec2 above = arcPoint(ramp, ramp.radius - 25.0f, degrees);
            const platform::Color4B shade = pixel(image, static_cast<int>(under.x), static_cast<int>(under.y));
            EXPECT_EQ(shade.a, 255) << name << " " << degrees;
            EXPECT_NEAR(shade.r, 149, 1) << name << " " << degrees;
            EXPECT_EQ(pixel(image, static_cast<int>(above.x), static_cast<int>(above.y)).a, 0)
                << name << " " << degrees;
        }
        stage->removeFromParentAndCleanup(true);
    }

    // The play scene's sheets, given up again at the end.
    std::vector<std::string> sheets;
};

// Stages 139 and 185 drawn alone, with the sheets of their play scene: grey just under the
// arc, nothing just above it.
TEST_F(StoryRampPictureTest, TheShadingFillsUnderTheArcAndNothingAbove)
{
    for (const Ramp& ramp : {RAMPS[0], RAMPS[2]}) {
        expectShadedUnderTheArc(ramp);
    }
}

} // namespace
