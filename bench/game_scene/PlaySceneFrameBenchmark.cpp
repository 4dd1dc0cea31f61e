// One frame of the story play scene on the heaviest written story stage (the one whose
// bodies hold the most shapes) with 30 drawn lines on it, over every written area and over
// the lift-and-gear areas 23-32 and the closing areas 33-43 apart (the benchmark's two
// arguments: the first area id and the one past the last). The update with the fixed physics
// step is timed apart from the whole frame (update, visit and the render of a 1136 x 640
// frame); the draw calls of the rendered frame are reported as a counter. Beside it, the
// twelve stages of the heaviest written area are built as the live thumbnails of one
// stage-table cell.
//
// Goals: update and physics at most 1 ms median; at most 25 draw calls a frame; the twelve
// thumbnails at most 16 ms in all.
#include "bench/support/HeadlessBenchWindow.h"

#include "game/scene/GameScene.h"
#include "game/scene/LevelThumbnail.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "app/SpriteFrameManager.h"
#include "app/SpriteType.h"
#include "game/area/AreaSelector.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/PrimitiveFactory.h"
#include "game/system/StagePhysicsConstants.h"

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
#include "platform/storage/FileUtils.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int FRAMES_PER_PLAY = 600;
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

// Area ids from first up to, not including, end.
using AreaRange = std::pair<stage::Area, stage::Area>;

// The heaviest written stage by shapes, and the written area whose twelve stages hold the
// most shapes together.
struct Heaviest {
    stage::Information stage{0, 0};
    int stageShapes = 0;
    stage::Area area = 0;
    int areaShapes = 0;
};

Heaviest weighWrittenAreas(const AreaRange& areas)
{
    Heaviest heaviest;
    for (stage::Area area = areas.first; area < areas.second; ++area) {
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
    std::fprintf(stderr, "areas %d-%d: heaviest stage: area %d stage %d, %d shapes; heaviest area %d, %d shapes\n",
                 areas.first + 1, areas.second, heaviest.stage.area, heaviest.stage.stage, heaviest.stageShapes, heaviest.area, heaviest.areaShapes);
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
    }

    // The heaviest stage of the areas, weighed and played when the areas change.
    HeavyPlay& over(const AreaRange& areas)
    {
        if (_weighed == nullptr || *_weighed != areas) {
            _weighed = std::make_unique<AreaRange>(areas);
            _heaviest = weighWrittenAreas(areas);
            if (_heaviest.stageShapes > 0) {
                newPlay();
            }
        }
        return *this;
    }

    GameScene* scene() const { return _scene; }
    const Heaviest& heaviest() const { return _heaviest; }

    bool renewalDue() { return ++_frames >= FRAMES_PER_PLAY; }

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
    std::unique_ptr<AreaRange> _weighed;
    Heaviest _heaviest;
    GameScene* _scene = nullptr;
    int _frames = 0;
};

HeavyPlay& play(const benchmark::State& state)
{
    static HeavyPlay* instance = new HeavyPlay();
    return instance->over({static_cast<stage::Area>(state.range(0)), static_cast<stage::Area>(state.range(1))});
}

// Every written area, the lift-and-gear areas 23-32 and the closing areas 33-43.
void overStoryAreas(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({0, AreaSelector::AREA_COUNT})->Args({22, 32})->Args({32, 43});
}

template <typename Frame>
void runFrames(benchmark::State& state, Frame frame)
{
    HeavyPlay& heavy = play(state);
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

// The scene's update: the fixed step with every contact of the stage. Goal: at most 1 ms median.
void BM_PlaySceneUpdateAndPhysics(benchmark::State& state)
{
    runFrames(state, [](HeavyPlay& heavy) {
        heavy.scene()->update(STEP);
        platform::AutoreleasePool::getInstance().drain();
    });
}
BENCHMARK(BM_PlaySceneUpdateAndPhysics)->Apply(overStoryAreas)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The director's whole frame, rendered. Goal: at most 25 draw calls.
void BM_PlaySceneFrame(benchmark::State& state)
{
    runFrames(state, [](HeavyPlay&) { platform::Director::getInstance()->runFrame(STEP); });
    state.counters["draw_calls"] = static_cast<double>(platform::Renderer::getInstance()->getDrawnBatches());
}
BENCHMARK(BM_PlaySceneFrame)->Apply(overStoryAreas)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The twelve stages of the heaviest written area built as one stage-table cell of live
// thumbnails. Goal: at most 16 ms in all.
void BM_HeaviestAreaLiveThumbnails(benchmark::State& state)
{
    const Heaviest& heaviest = play(state).heaviest();
    const stage::Area area = heaviest.area;
    if (heaviest.areaShapes == 0) {
        state.SkipWithError("no written area has a body");
        return;
    }
    int built = 0;
    for (auto _ : state) {
        for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
            platform::Node* thumbnail = LevelThumbnail::createForStage(stage::Information(area, index), THUMBNAIL_SCALE);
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
BENCHMARK(BM_HeaviestAreaLiveThumbnails)->Apply(overStoryAreas)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
