#pragma once

// Story stages played from the first frame to the result through the play scene: the
// solution's lines drawn by touches, the world stepped frame by frame until the clear.
#include "game/area/AreaSelector.h"
#include "game/area/LevelManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/scene/result/GameResultScene.h"
#include "game/scene/result/GameResultSceneData.h"
#include "game/system/Level.h"
#include "platform/scene/Director.h"
#include "tests/support/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace story_play {

using platform::TouchPhase;
using platform::Vec2;

inline constexpr float TOUCH_STEP = 5.0f;
inline constexpr int CURVE_SAMPLES = 40;
// Ten seconds of frames from the line to the result.
inline constexpr int PLAY_FRAMES = 600;

// A cubic Bezier curve as a polyline.
inline std::vector<Vec2> curve(const Vec2& from, const Vec2& control1, const Vec2& control2, const Vec2& to)
{
    std::vector<Vec2> points;
    for (int i = 0; i <= CURVE_SAMPLES; ++i) {
        const float t = static_cast<float>(i) / CURVE_SAMPLES;
        const float u = 1.0f - t;
        points.push_back(from * (u * u * u) + control1 * (3.0f * u * u * t) + control2 * (3.0f * u * t * t) +
                         to * (t * t * t));
    }
    return points;
}

// A further line drawn that many frames after the first.
struct LaterStroke {
    int frame = 0;
    std::vector<Vec2> stroke;
};

struct Solution {
    stage::Information stage;
    // Stage points the finger passes through, in order.
    std::vector<Vec2> stroke;
    // Frames from the line to the result at most.
    int frames = PLAY_FRAMES;
    std::vector<LaterStroke> laterStrokes {};
};

inline std::string solutionName(const ::testing::TestParamInfo<Solution>& info)
{
    return "Stage" + std::to_string(LevelManager::getStageNumber(info.param.stage));
}

inline void PrintTo(const Solution& solution, std::ostream* out)
{
    *out << "stage " << LevelManager::getStageNumber(solution.stage);
}

class StoryPlayFixture : public PlayFixture {
protected:
    void TearDown() override
    {
        keptPlays.clear();
        PlayFixture::TearDown();
    }

    // The story stage in the play scene; a stage that does not build would play bare and
    // clear itself.
    GameScene* openStage(const stage::Information& stage)
    {
        EXPECT_NE(AreaSelector::getStageInArea(stage), nullptr);
        LevelManager::getInstance()->setPlayable(stage.area);
        GameScene* scene = GameScene::create(GameSceneData::create(StageData::create(stage), 0));
        EXPECT_NE(scene, nullptr);
        keptPlays.pushBack(scene);
        director->runWithScene(scene);
        runFrames(1);
        return scene;
    }

    // The finger moves through the points in steps no longer than TOUCH_STEP.
    void draw(const std::vector<Vec2>& stroke)
    {
        touch(TouchPhase::BEGAN, stroke.front());
        Vec2 at = stroke.front();
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const Vec2 leg = stroke[i] - at;
            const int steps = std::max(1, static_cast<int>(std::ceil(leg.length() / TOUCH_STEP)));
            for (int step = 1; step <= steps; ++step) {
                touch(TouchPhase::MOVED, at + leg * (static_cast<float>(step) / static_cast<float>(steps)));
            }
            at = stroke[i];
        }
        touch(TouchPhase::ENDED, at);
    }

    GameResultScene* playUntilResult(int frames = PLAY_FRAMES, const std::vector<LaterStroke>& laterStrokes = {})
    {
        for (int frame = 0; frame < frames; ++frame) {
            for (const LaterStroke& later : laterStrokes) {
                if (later.frame == frame) {
                    draw(later.stroke);
                }
            }
            runFrames(1);
            if (auto* result = dynamic_cast<GameResultScene*>(director->getRunningScene())) {
                return result;
            }
        }
        return nullptr;
    }

    // The solution's line starts the stage, and the balls meet within the play frames.
    void expectSolutionClears(const Solution& solution)
    {
        GameScene* scene = openStage(solution.stage);
        ASSERT_NE(scene, nullptr);
        runFrames(30);
        draw(solution.stroke);
        ASSERT_TRUE(scene->getLevel()->isStarted());
        GameResultScene* result = playUntilResult(solution.frames, solution.laterStrokes);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->getData()->isCompleted());
        EXPECT_EQ(scene->getPlayState(), GameScene::FINISHED);
        EXPECT_TRUE(LevelManager::getInstance()->isLevelCleared(solution.stage));
    }

    platform::Vector<GameScene*> keptPlays;
};

// The play-through suites, run by the case of StoryPlayThroughTest.cpp on the solutions
// each area's file under stages/ gives them.
class StoryPlayThroughTest : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};
class StoryPlayThroughAreas19To22Test : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};
class StoryPlayThroughLiftsTest : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};
class StoryPlayThroughSwitchesTest : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};
class StoryPlayThroughAreas33To43Test : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

// A short stroke high up where nothing of the stage is near: it starts the stage.
inline const std::vector<Vec2> STARTING_STROKE {{540, 560}, {640, 560}};

// The first node of that kind under the node, depth first.
template <typename T>
T* firstBelow(const platform::Node* node)
{
    for (platform::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            return typed;
        }
        if (T* deeper = firstBelow<T>(child)) {
            return deeper;
        }
    }
    return nullptr;
}

// Fade-out blocks and belts of the late story stages, played in the play scene.
class StoryFadeAndBeltStagesTest : public StoryPlayFixture {
protected:
    // The stage opened and started by a stroke away from everything.
    Level* startedStage(const stage::Information& stage)
    {
        GameScene* scene = openStage(stage);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        runFrames(30);
        draw(STARTING_STROKE);
        EXPECT_TRUE(scene->getLevel()->isStarted());
        return scene->getLevel();
    }
};

} // namespace story_play
