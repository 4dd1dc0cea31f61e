// One step of a stage-like world through the physics layer, against a bare cpSpaceStep of
// an identical space, measured interleaved in the same run.
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr float FIXED_STEP = 0.016666668f;
constexpr int STATIC_SHAPES = 40;
constexpr int LINES = 30;
constexpr int SEGMENTS_PER_LINE = 20;

// A floor, 40 fixed obstacles, 2 balls and 30 drawn lines of 20 segments, on nodes under
// an offset level, in a running physics scene.
Scene* buildStage()
{
    Scene* scene = Scene::createWithPhysics();
    // This reference passes to the caller, who must call onExit and then release. It also keeps
    // the scene alive through the drain below.
    scene->retain();
    Node* level = Node::create();
    level->setPosition(Vec2(40, 20));
    scene->addChild(level);
    auto place = [level](PhysicsBody* body, const Vec2& position) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setPhysicsBody(body);
        level->addChild(node);
    };

    PhysicsBody* floor = PhysicsBody::createBox(Size(1136, 20), PhysicsMaterial(1, 0.1f, 0.5f));
    floor->setDynamic(false);
    place(floor, Vec2(568, 0));
    for (int i = 0; i < STATIC_SHAPES; ++i) {
        PhysicsBody* obstacle = PhysicsBody::createBox(Size(30, 10), PhysicsMaterial(1, 0.1f, 0.5f));
        obstacle->setDynamic(false);
        // Ten columns by four rows: obstacle 23 is in column 3 of row 2, at (330, 300).
        place(obstacle, Vec2(30.0f + 100.0f * static_cast<float>(i % 10), 120.0f + 90.0f * static_cast<float>(i / 10)));
    }
    for (int i = 0; i < 2; ++i) {
        place(PhysicsBody::createCircle(16, PhysicsMaterial(0.15f, 0.1f, 0.1f)),
              Vec2(300.0f + 400.0f * static_cast<float>(i), 600));
    }
    for (int line = 0; line < LINES; ++line) {
        // All 20 segments of a line are shapes of one body, so the line moves as a single rigid
        // piece.
        PhysicsBody* stroke = PhysicsBody::create();
        for (int s = 0; s < SEGMENTS_PER_LINE; ++s) {
            float x0 = 8.0f * static_cast<float>(s);
            float y0 = 6.0f * std::sin(0.5f * static_cast<float>(s));
            float x1 = x0 + 8.0f;
            float y1 = 6.0f * std::sin(0.5f * static_cast<float>(s + 1));
            // Each segment is a four-sided piece 4 units high around a sine wave. Its right edge
            // is the left edge of the next one: segment 0 ends at x 8, y 2.88, where segment 1
            // starts.
            const Vec2 quad[4] = {{x0, y0 + 2}, {x1, y1 + 2}, {x1, y1 - 2}, {x0, y0 - 2}};
            stroke->addShape(PhysicsShapePolygon::create(quad, 4, PhysicsMaterial(0.2283f, 0.2381f, 0.4367f)));
        }
        place(stroke,
              Vec2(20.0f + 170.0f * static_cast<float>(line % 6), 200.0f + 60.0f * static_cast<float>(line / 6)));
    }
    scene->onEnter();
    AutoreleasePool::getInstance().drain();
    return scene;
}

double secondsOf(const std::chrono::steady_clock::duration& duration)
{
    return std::chrono::duration<double>(duration).count();
}

void BM_StageStepLayerVersusRaw(benchmark::State& state)
{
    // Two separate stages, because stepping changes a world. Each is stepped once per iteration,
    // so both have advanced by the same number of steps whenever their times are added.
    Scene* layerStage = buildStage();
    Scene* rawStage = buildStage();
    PhysicsWorld* layerWorld = layerStage->getPhysicsWorld();
    cpSpace* rawSpace = rawStage->getPhysicsWorld()->getCPSpace();
    double layerSeconds = 0.0;
    double rawSeconds = 0.0;
    bool layerFirst = true;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            // Picks which world goes first. With layerFirst true, pass 0 steps the layer and pass
            // 1 the raw space; with it false, pass 0 steps the raw space and pass 1 the layer.
            bool layer = (pass == 0) == layerFirst;
            auto start = std::chrono::steady_clock::now();
            if (layer) {
                layerWorld->step(FIXED_STEP);
            } else {
                cpSpaceStep(rawSpace, FIXED_STEP);
            }
            double elapsed = secondsOf(std::chrono::steady_clock::now() - start);
            (layer ? layerSeconds : rawSeconds) += elapsed;
            if (layer) {
                // Manual timing needs one time per iteration, and only the layer's step supplies
                // it. The raw step shows up in the counters and the printed line alone.
                state.SetIterationTime(elapsed);
            }
        }
        // Swapping the order each iteration shares out evenly any advantage of running first or
        // second, such as warm caches.
        layerFirst = !layerFirst;
    }
    double ratio = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    auto iterations = static_cast<double>(state.iterations());
    // Mean time of one step in microseconds, since each world is stepped once per iteration.
    state.counters["layer_us"] = layerSeconds * 1e6 / iterations;
    state.counters["raw_us"] = rawSeconds * 1e6 / iterations;
    state.counters["ratio"] = ratio;
    std::printf("layer step %.1f us, raw cpSpaceStep %.1f us, ratio %.3f\n", layerSeconds * 1e6 / iterations,
                rawSeconds * 1e6 / iterations, ratio);
    layerStage->onExit();
    rawStage->onExit();
    layerStage->release();
    rawStage->release();
}
// The cost of a step depends on how far the bodies have moved and settled, so the iteration count
// is fixed: 3000 steps simulate about 50 seconds in every run.
BENCHMARK(BM_StageStepLayerVersusRaw)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StageStepLayer(benchmark::State& state)
{
    Scene* stage = buildStage();
    PhysicsWorld* world = stage->getPhysicsWorld();
    for (auto _ : state) {
        world->step(FIXED_STEP);
    }
    stage->onExit();
    stage->release();
}
// The same 3000 steps as above, so both benchmarks cover the same stretch of simulation.
BENCHMARK(BM_StageStepLayer)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace platform
