// One frame of the story play scene on the heaviest written story stage (the one whose
// bodies hold the most shapes) with 30 drawn lines on it, played until the balls are put
// together and the clear's ripple has run. The logic frame (the scheduler's tick with its
// actions and the scene's update with the fixed physics step) is timed apart from the
// whole frame (logic, visit and the render of a 1136 x 640 frame); the draw calls of
// every rendered frame give their maximum and 95th percentile. Beside it, the twelve
// stages of the heaviest written area are built as the live thumbnails of one
// stage-table cell.
//
// Goals: the logic frame at most 1 ms median; at most 25 draw calls in every frame of the
// play, the clear included; the twelve thumbnails at most 16 ms in all.
#include "bench/support/HeadlessBenchWindow.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/SpriteType.h"
#include "game/area/AreaSelector.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/LevelThumbnail.h"
#include "game/scene/StageData.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/object/PrimitiveFactory.h"

#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/FileUtils.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float STEP = 1.0f / 60.0f;
// The balls are put together at this frame of a play; the ripple of the clear lasts 2 s.
constexpr int CLEAR_FRAME = 240;
constexpr int FRAMES_PER_PLAY = CLEAR_FRAME + 150;
constexpr int DRAWN_LINES = 30;
// A card of the stage table: a quarter of the level.
constexpr float THUMBNAIL_SCALE = 0.25f;

int countShapes(platform::Node* node)
{
    int shapes = node->getPhysicsBody() != nullptr ? static_cast<int>(node->getPhysicsBody()->getShapes().size()) : 0;
    for (platform::Node* child : node->getChildren()) {
        shapes += countShapes(child);
    }
    return shapes;
}

int stageShapes(const stage::Information& stage)
{
    Level* level = AreaSelector::getStageInArea(stage);
    const int shapes = level != nullptr ? countShapes(level) : 0;
    platform::AutoreleasePool::getInstance().drain();
    return shapes;
}

// The heaviest written stage by shapes, and the written area whose twelve stages hold the
// most shapes together.
struct Heaviest {
    stage::Information stage {0, 0};
    int stageShapes = 0;
    stage::Area area = 0;
    int areaShapes = 0;
};

Heaviest weighWrittenAreas()
{
    Heaviest heaviest;
    for (stage::Area area = 0; area < AreaSelector::AREA_COUNT; ++area) {
        int areaShapes = 0;
        for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
            const int shapes = stageShapes(stage::Information(area, index));
            areaShapes += shapes;
            if (shapes > heaviest.stageShapes) {
                heaviest.stage = stage::Information(area, index);
                heaviest.stageShapes = shapes;
            }
        }
        if (areaShapes > heaviest.areaShapes) {
            heaviest.area = area;
            heaviest.areaShapes = areaShapes;
        }
    }
    std::fprintf(stderr, "heaviest stage: area %d stage %d, %d shapes; heaviest area %d, %d shapes\n",
                 heaviest.stage.area, heaviest.stage.stage, heaviest.stageShapes, heaviest.area, heaviest.areaShapes);
    return heaviest;
}

class HeavyPlay {
public:
    HeavyPlay() : _window("play")
    {
        // The shared sheets and the play scene's stay loaded while the stages are weighed and played.
        for (sprite::Type sheet : {sprite::COMMON, sprite::UI, sprite::GAME_SCENE, sprite::OBJECTS, sprite::GIMMICKS}) {
            SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
        }
        _heaviest = weighWrittenAreas();
        newPlay();
    }

    GameScene* scene() const { return _scene; }
    const Heaviest& heaviest() const { return _heaviest; }

    // Counts a frame: the balls meet at the clear frame; true when the play is over.
    bool renewalDue()
    {
        if (++_frames == CLEAR_FRAME) {
            putBallsTogether(_scene->getLevel());
        }
        if (_frames == FRAMES_PER_PLAY && _scene->getLevel() != nullptr && _scene->getLevel()->getRipple() != nullptr) {
            ++_clearedPlays;
        }
        return _frames >= FRAMES_PER_PLAY;
    }
    // Plays whose balls met and started the clear's ripple.
    int clearedPlays() const { return _clearedPlays; }

    void newPlay()
    {
        platform::Director* director = platform::Director::getInstance();
        GameScene* next = GameScene::create(GameSceneData::create(StageData::create(_heaviest.stage), 0));
        if (_scene == nullptr) {
            director->runWithScene(next);
        } else {
            director->replaceScene(next);
        }
        _scene = next;
        director->runFrame(STEP);
        director->runFrame(STEP);
        build(_scene->getLevel());
        _scene->getLevel()->start();
        _frames = 0;
    }

private:
    static void putBallsTogether(Level* level)
    {
        const std::vector<Ball*>& balls = level->getBalls();
        if (balls.size() == 2) {
            balls[1]->setPosition(balls[0]->getPosition() + platform::Vec2(1.0f, 0.0f));
        }
    }

    // Lines of eight points each in a band above the stage's middle, as a player's would lie.
    static void build(Level* level)
    {
        for (int i = 0; i < DRAWN_LINES; ++i) {
            std::vector<platform::Vec2> points;
            const float x = 100.0f + 32.0f * i;
            const float y = 420.0f + 15.0f * (i % 4);
            for (int k = 0; k < 8; ++k) {
                points.push_back({x + 4.0f * k, y + ((k % 2) == 0 ? 0.0f : 6.0f)});
            }
            platform::DrawNode* line = PrimitiveFactory::createBoldLine(points, PrimitiveFactory::ROUND, 6.0f,
                                                                        {0.2f, 0.2f, 0.2f, 1.0f}, PEN_BASE_MATERIAL);
            PhysicsBitmaskConstants::Line.setToPhysicsBody(line->getPhysicsBody());
            level->addChild(line);
        }
    }

    HeadlessBenchWindow _window;
    Heaviest _heaviest;
    GameScene* _scene = nullptr;
    int _frames = 0;
    int _clearedPlays = 0;
};

HeavyPlay& play()
{
    static HeavyPlay* instance = new HeavyPlay();
    return *instance;
}

template <typename Frame>
void runFrames(benchmark::State& state, Frame frame)
{
    HeavyPlay& heavy = play();
    if (heavy.heaviest().stageShapes == 0) {
        state.SkipWithError("no written stage has a body");
        return;
    }
    for (auto _ : state) {
        frame(heavy);
        if (heavy.renewalDue()) {
            state.PauseTiming();
            heavy.newPlay();
            state.ResumeTiming();
        }
    }
}

// The logic of a frame: the scheduler's tick (actions, the scene's update with the fixed
// step and every contact of the stage) and its end. Goal: at most 1 ms median.
void BM_PlaySceneLogicFrame(benchmark::State& state)
{
    runFrames(state, [](HeavyPlay&) {
        platform::Scheduler* scheduler = platform::Director::getInstance()->getScheduler();
        scheduler->update(STEP);
        scheduler->endFrame();
        platform::AutoreleasePool::getInstance().drain();
    });
}
BENCHMARK(BM_PlaySceneLogicFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The director's whole frame, rendered. Goal: at most 25 draw calls in every frame.
void BM_PlaySceneFrame(benchmark::State& state)
{
    // Every repetition times one whole play from its start.
    play().newPlay();
    const int clearedBefore = play().clearedPlays();
    std::vector<std::size_t> drawCalls;
    runFrames(state, [&drawCalls](HeavyPlay&) {
        platform::Director::getInstance()->runFrame(STEP);
        drawCalls.push_back(platform::Renderer::getInstance()->getDrawnBatches());
    });
    if (drawCalls.empty() || *std::max_element(drawCalls.begin(), drawCalls.end()) == 0) {
        state.SkipWithError("no frame drew anything");
        return;
    }
    if (play().clearedPlays() == clearedBefore) {
        state.SkipWithError("the play did not reach its clear");
        return;
    }
    std::sort(drawCalls.begin(), drawCalls.end());
    state.counters["draw_calls_max"] = static_cast<double>(drawCalls.back());
    state.counters["draw_calls_p95"] = static_cast<double>(drawCalls[(drawCalls.size() * 95 + 99) / 100 - 1]);
}
BENCHMARK(BM_PlaySceneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FRAMES_PER_PLAY)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The twelve stages of the heaviest written area built as one stage-table cell of live
// thumbnails. Goal: at most 16 ms in all.
void BM_HeaviestAreaLiveThumbnails(benchmark::State& state)
{
    const stage::Area area = play().heaviest().area;
    if (play().heaviest().areaShapes == 0) {
        state.SkipWithError("no written area has a body");
        return;
    }
    int built = 0;
    for (auto _ : state) {
        for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
            platform::Node* thumbnail =
                LevelThumbnail::createForStage(stage::Information(area, index), THUMBNAIL_SCALE);
            built += thumbnail != nullptr ? 1 : 0;
            benchmark::DoNotOptimize(thumbnail);
        }
        state.PauseTiming();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    if (built == 0) {
        state.SkipWithError("no thumbnail was built");
    }
}
BENCHMARK(BM_HeaviestAreaLiveThumbnails)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
