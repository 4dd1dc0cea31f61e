// One frame of the story play scene on the heaviest story stage of the first eleven
// areas (the one with the most physics bodies) with 30 drawn lines on it. The update
// with the fixed physics step is timed apart from the whole frame (update, visit and the
// render of a 1136 x 640 frame); the draw calls of the rendered frame are reported as a
// counter.
#include "game/scene/GameScene.h"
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
#include <string>
#include <vector>

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int FRAMES_PER_PLAY = 600;
constexpr stage::Area LAST_MEASURED_AREA = 10;
constexpr int DRAWN_LINES = 30;

int countBodies(platform::Node* node)
{
    int bodies = node->getPhysicsBody() != nullptr ? 1 : 0;
    for (platform::Node* child : node->getChildren()) {
        bodies += countBodies(child);
    }
    return bodies;
}

// The stage of areas 0 to 10 whose builder makes the most bodies.
stage::Information heaviestStage()
{
    stage::Information heaviest(0, 0);
    int most = -1;
    for (stage::Area area = 0; area <= LAST_MEASURED_AREA; ++area) {
        for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
            Level* level = AreaSelector::getStageInArea(stage::Information(area, index));
            const int bodies = level != nullptr ? countBodies(level) : 0;
            if (bodies > most) {
                most = bodies;
                heaviest = stage::Information(area, index);
            }
            platform::AutoreleasePool::getInstance().drain();
        }
    }
    std::fprintf(stderr, "heaviest stage: area %d stage %d, %d bodies\n", heaviest.area, heaviest.stage, most);
    return heaviest;
}

class BenchView : public platform::GLView {
public:
    static BenchView* create()
    {
        auto* view = new (std::nothrow) BenchView();
        return platform::autoreleaseIfInitialized(view, view != nullptr);
    }
};

class HeavyPlay {
public:
    HeavyPlay()
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        std::string error;
        _context = platform::HeadlessGLContext::create(1136, 640, &error);
        if (!_context) {
            std::fprintf(stderr, "headless GL context: %s\n", error.c_str());
            std::abort();
        }
        _context->makeCurrent();
        _host = std::make_unique<platform::GLRenderHost>(_context.get());
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("plinkora-play-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        platform::FileUtils::getInstance()->setSearchPaths({std::string(PLINKORA_RESOURCE_ROOT) + "/res/",
                                                            std::string(PLINKORA_RESOURCE_ROOT) + "/",
                                                            std::string(PLINKORA_SOURCE_DIR) + "/"});
        _javaSide = std::make_unique<platform::JavaStandIns>(&_audio);
        _javaSide->install();

        platform::Director* director = platform::Director::getInstance();
        BenchView* view = BenchView::create();
        view->setFrameSize(1136, 640);
        view->setDesignResolutionSize(1136, 640, platform::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        director->setRenderHost(_host.get());
        // The shared sheets and the play scene's stay loaded while the stages are weighed and played.
        for (sprite::Type sheet : {sprite::COMMON, sprite::UI, sprite::GAME_SCENE, sprite::OBJECTS, sprite::GIMMICKS}) {
            SpriteFrameManager::getInstance()->addSpriteFrames(sheet);
        }
        _stage = heaviestStage();
        newPlay();
    }

    GameScene* scene() const { return _scene; }

    bool renewalDue() { return ++_frames >= FRAMES_PER_PLAY; }

    void newPlay()
    {
        platform::Director* director = platform::Director::getInstance();
        GameScene* next = GameScene::create(GameSceneData::create(StageData::create(_stage), 0));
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

    std::unique_ptr<platform::HeadlessGLContext> _context;
    std::unique_ptr<platform::GLRenderHost> _host;
    platform::AudioEngine _audio;
    std::unique_ptr<platform::JavaStandIns> _javaSide;
    stage::Information _stage;
    GameScene* _scene = nullptr;
    int _frames = 0;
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
    for (auto _ : state) {
        frame(heavy);
        if (heavy.renewalDue()) {
            state.PauseTiming();
            heavy.newPlay();
            state.ResumeTiming();
        }
    }
}

// The scene's update: the fixed step with every contact of the stage.
void BM_PlaySceneUpdateAndPhysics(benchmark::State& state)
{
    runFrames(state, [](HeavyPlay& heavy) {
        heavy.scene()->update(STEP);
        platform::AutoreleasePool::getInstance().drain();
    });
}
BENCHMARK(BM_PlaySceneUpdateAndPhysics)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The director's whole frame, rendered.
void BM_PlaySceneFrame(benchmark::State& state)
{
    runFrames(state, [](HeavyPlay&) { platform::Director::getInstance()->runFrame(STEP); });
    state.counters["draw_calls"] = static_cast<double>(platform::Renderer::getInstance()->getDrawnBatches());
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
