// One frame of a heavy stage: 40 objects with belts, a lift, a gear and a rotating floor,
// and 10, 100 or 300 drawn lines, all moving. The frame is the scheduler tick (actions and
// updates) and the fixed physics step; the step alone is set against the step of a plain
// Chipmunk space holding the same bodies, shapes and joints, copied from the world's when
// the stage starts and stepped beside it, its bodies set to the world's poses and
// velocities every few frames: the same bodies in the same state in a space as old as the
// world's (a space built afresh steps faster while its memory is still in order), the two
// taken by turns in one run. Each stage is built in a scene of its own, with a world of
// its own, as each play of a stage is.
//
// Goal: the world's step at most 1.10 times the plain space's (ratio beside goal_ratio).
// The frame is almost all Chipmunk's step; Chipmunk's spatial hash steps the same bodies
// faster (hash_us) but finds pairs in another order, which changes the solver's results.
#include "bench/support/RawSpaceCopy.h"
#include "bench/support/ThreadClock.h"
#include "tests/support/scenes/HeadlessStageAssets.h"

#include "game/system/Level.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/line/UserLine.h"
#include "game/system/object/BeltConveyor.h"
#include "game/system/object/Box.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/Gear.h"
#include "game/system/object/Lift.h"
#include "game/system/object/RotateFloor.h"
#include "game/system/object/Wall.h"
#include "pen/Pen.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr float STEP = 1.0f / 60.0f;
// Frames after which the stage is built anew, before it settles.
constexpr int FRAMES_PER_STAGE = 600;
constexpr int WARM_UP_FRAMES = 30;
// About the size of a box or a drawn line's segment.
constexpr double HASH_CELL_SIZE = 32.0;
constexpr double STEP_GOAL_RATIO = 1.10;
// Frames after which the plain spaces' bodies are set to the world's, before the two drift
// apart.
constexpr int FRAMES_PER_STATE_COPY = 10;

class HeavyStage {
public:
    explicit HeavyStage(int lines) : _lines(lines)
    {
        HeadlessStageAssets::setUp();
        build();
    }
    ~HeavyStage() { closeScene(); }
    HeavyStage(const HeavyStage&) = delete;
    HeavyStage& operator=(const HeavyStage&) = delete;

    platform::PhysicsWorld* world() const { return _scene->getPhysicsWorld(); }
    RawSpaceCopy& raw() const { return *_raw; }
    RawSpaceCopy& rawHashed() const { return *_rawHashed; }
    int lines() const { return _lines; }

    // Counts a frame; true when the stage has run long enough to be built anew.
    bool renewalDue() { return ++_frames >= FRAMES_PER_STAGE; }
    void renew() { build(); }

    // The plain spaces' bodies set to the world's as they are now; the spaces made anew when
    // the world has gained or lost a body.
    void copyWorldState()
    {
        if (!_raw->followStateOf(world()->getCPSpace()) || !_rawHashed->followStateOf(world()->getCPSpace())) {
            copyWorld();
        }
    }

    void frame()
    {
        platform::Director::getInstance()->getScheduler()->update(STEP);
        world()->step(STEP);
    }

private:
    // The plain spaces made anew from the world's bodies as they are now, and one step of all
    // three taken, so that the copies hold their contacts as the world does.
    void copyWorld()
    {
        _raw = std::make_unique<RawSpaceCopy>(world()->getCPSpace());
        _rawHashed = std::make_unique<RawSpaceCopy>(world()->getCPSpace(), HASH_CELL_SIZE);
        world()->step(STEP);
        _raw->step(STEP);
        _rawHashed->step(STEP);
    }

    void build()
    {
        closeScene();
        _scene = platform::Scene::createWithPhysics();
        _scene->retain();
        _scene->getPhysicsWorld()->setGravity(GRAVITY);
        _scene->onEnter();
        _scene->onEnterTransitionDidFinish();
        _level = Level::create();
        _scene->addChild(_level);
        _level->initBalls({200, 500}, {900, 500});
        addObjects();
        addLines();
        _level->start();
        // The plain spaces age beside the world from the start.
        copyWorld();
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            frame();
            _raw->step(STEP);
            _rawHashed->step(STEP);
        }
        copyWorldState();
        _frames = 0;
    }

    void closeScene()
    {
        if (_scene == nullptr) {
            return;
        }
        _scene->onExit();
        _scene->cleanup();
        platform::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
        platform::safeRelease(_scene);
        _level = nullptr;
        platform::AutoreleasePool::getInstance().drain();
    }

    void add(platform::Node* node, const platform::Vec2& at, bool startsDynamic = false)
    {
        node->setPosition(at);
        _level->addChild(node);
        if (startsDynamic) {
            _level->getStartDynamicNodes().pushBack(node);
        }
    }

    // 40 objects: 4 walls, 4 belts, a lift, a gear, a rotating floor, 2 fade-out blocks,
    // 27 boxes of which 20 fall.
    void addObjects()
    {
        for (Wall::Type side : {Wall::BOTTOM, Wall::RIGHT, Wall::LEFT, Wall::TOP}) {
            _level->addChild(Wall::create(side));
        }
        for (int i = 0; i < 4; ++i) {
            BeltConveyor* belt = BeltConveyor::create(240, i % 2 == 0 ? BeltConveyor::RIGHT : BeltConveyor::LEFT);
            belt->setVelocity(120);
            add(belt, {180.0f + 260.0f * i, 140.0f + 60.0f * (i % 2)});
        }
        _level->addChild(Lift::create({160, 20}, {150, 330}, {500, 330}, 2.0f));
        Gear* gear = Gear::create(0, 80, false, 20, {0.6f, 0.6f, 0.6f, 1.0f}, POLYGON_MATERIAL);
        add(gear, {850, 360});
        add(RotateFloor::create({300, 30}), {600, 420});
        add(FadeOutObject::create({120, 30}, 1.5f), {300, 250});
        add(FadeOutObject::create({120, 30}, 1.5f), {800, 250});
        for (int i = 0; i < 27; ++i) {
            const bool falls = i < 20;
            add(Box::create({26, 26}, falls), {120.0f + 35.0f * i, falls ? 560.0f - 20.0f * (i % 3) : 300.0f}, falls);
        }
    }

    // Lines drawn with the default pen, of 5 points 20 apart in a zigzag, falling; 10 to
    // a row, the rows stacked upwards.
    void addLines()
    {
        for (int i = 0; i < _lines; ++i) {
            const float x = 60.0f + 102.0f * static_cast<float>(i % 10);
            const float y = 440.0f + 24.0f * static_cast<float>(i / 10);
            UserLine* line = UserLine::create(Pen());
            for (int k = 0; k < 5; ++k) {
                line->pushVertex({x + 20.0f * static_cast<float>(k), y + ((k % 2) == 0 ? 0.0f : 6.0f)});
            }
            _level->addChild(line);
            line->generateBody();
        }
    }

    int _lines;
    platform::Scene* _scene = nullptr;
    Level* _level = nullptr;
    std::unique_ptr<RawSpaceCopy> _raw;
    std::unique_ptr<RawSpaceCopy> _rawHashed;
    int _frames = 0;
};

// One stage at a time: every stage's objects run on the one scheduler.
HeavyStage& stage(int lines)
{
    static std::unique_ptr<HeavyStage> instance;
    if (!instance || instance->lines() != lines) {
        instance.reset();
        instance = std::make_unique<HeavyStage>(lines);
    }
    return *instance;
}

template <typename Frame>
void runFrames(benchmark::State& state, Frame frame)
{
    HeavyStage& heavy = stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frame(heavy);
        platform::AutoreleasePool::getInstance().drain();
        if (heavy.renewalDue()) {
            state.PauseTiming();
            heavy.renew();
            state.ResumeTiming();
        }
    }
}

// 10, 100 and 300 drawn lines, seven repetitions reported as their aggregates.
void atEveryLineCount(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(100)->Arg(300)->Repetitions(7)->ReportAggregatesOnly(true);
}

void BM_HeavyStageFrame(benchmark::State& state)
{
    runFrames(state, [](HeavyStage& heavy) { heavy.frame(); });
}
BENCHMARK(BM_HeavyStageFrame)->Apply(atEveryLineCount);

// Two steps of the stage taken by turns, the first first on even frames and second on odd
// ones, each timed on the thread's CPU clock so that other load on the machine cancels out:
// the mean of each per counted frame in microseconds under its name, and the first's time
// over the second's as the ratio.
template <typename First, typename Second>
void stepsByTurns(benchmark::State& state, const char* firstName, First first, const char* secondName, Second second)
{
    double firstSeconds = 0.0;
    double secondSeconds = 0.0;
    std::int64_t counted = 0;
    std::int64_t frame = 0;
    const auto timed = [](auto step, HeavyStage& heavy, double& seconds) {
        const double start = threadSeconds();
        step(heavy);
        seconds += threadSeconds() - start;
    };
    stage(static_cast<int>(state.range(0))).copyWorldState();
    runFrames(state, [&](HeavyStage& heavy) {
        if (frame % 2 == 0) {
            timed(first, heavy, firstSeconds);
            timed(second, heavy, secondSeconds);
        } else {
            timed(second, heavy, secondSeconds);
            timed(first, heavy, firstSeconds);
        }
        ++counted;
        if (++frame % FRAMES_PER_STATE_COPY == 0) {
            state.PauseTiming();
            heavy.copyWorldState();
            state.ResumeTiming();
        }
    });
    const auto steps = static_cast<double>(std::max<std::int64_t>(1, counted));
    state.counters[firstName] = 1e6 * firstSeconds / steps;
    state.counters[secondName] = 1e6 * secondSeconds / steps;
    state.counters["ratio"] = secondSeconds > 0.0 ? firstSeconds / secondSeconds : 0.0;
    const HeavyStage& heavy = stage(static_cast<int>(state.range(0)));
    if (counted == 0 || heavy.raw().shapes() == 0 || heavy.rawHashed().shapes() == 0) {
        state.SkipWithError("no step of the plain space with shapes was counted");
    }
}

// The world's step against the plain space's.
void BM_HeavyStagePhysicsAgainstRawStep(benchmark::State& state)
{
    stepsByTurns(
        state, "world_us", [](HeavyStage& heavy) { heavy.world()->step(STEP); }, "raw_us",
        [](HeavyStage& heavy) { heavy.raw().step(STEP); });
    state.counters["goal_ratio"] = STEP_GOAL_RATIO;
}
BENCHMARK(BM_HeavyStagePhysicsAgainstRawStep)->Apply(atEveryLineCount);

// The ratio above taken apart: the world's own Chipmunk space stepped bare (no node sync, no
// write-back) against the plain space, which is what Chipmunk alone costs on the world's
// bodies as they lie in memory; and the world's step against its own space stepped bare,
// which is what the engine layer adds. The two bare and world steps advance one space, so
// its piles settle twice as fast; the ratios hold.
void BM_HeavyStageBareWorldSpaceAgainstRawStep(benchmark::State& state)
{
    stepsByTurns(
        state, "bare_us", [](HeavyStage& heavy) { cpSpaceStep(heavy.world()->getCPSpace(), STEP); }, "raw_us",
        [](HeavyStage& heavy) { heavy.raw().step(STEP); });
}
BENCHMARK(BM_HeavyStageBareWorldSpaceAgainstRawStep)->Apply(atEveryLineCount);

void BM_HeavyStagePhysicsAgainstBareWorldSpaceStep(benchmark::State& state)
{
    stepsByTurns(
        state, "world_us", [](HeavyStage& heavy) { heavy.world()->step(STEP); }, "bare_us",
        [](HeavyStage& heavy) { cpSpaceStep(heavy.world()->getCPSpace(), STEP); });
}
BENCHMARK(BM_HeavyStagePhysicsAgainstBareWorldSpaceStep)->Apply(atEveryLineCount);

// Chipmunk's two indexes on the same bodies: the bounding-box tree the world uses and the
// spatial hash. The hash changes the order in which pairs are found, and with it the
// solver's results: it is measured here, not used.
void BM_HeavyStageRawStepTreeAgainstHash(benchmark::State& state)
{
    stepsByTurns(
        state, "tree_us", [](HeavyStage& heavy) { heavy.raw().step(STEP); }, "hash_us",
        [](HeavyStage& heavy) { heavy.rawHashed().step(STEP); });
}
BENCHMARK(BM_HeavyStageRawStepTreeAgainstHash)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(100)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
