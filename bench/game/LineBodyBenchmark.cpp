// A drawn line of 200 points turned into its body, with and without the drawing of its
// points, in a running physics scene.
#include "game/system/LineData.h"
#include "game/system/UserLine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int LINE_POINTS = 200;

// A wavy line across the stage, one point every 20 units or so.
std::vector<platform::Vec2> wavyPoints()
{
    std::vector<platform::Vec2> points;
    for (int i = 0; i < LINE_POINTS; ++i) {
        const float x = 40.0f + static_cast<float>(i % 50) * 20.0f;
        const float y = 100.0f + static_cast<float>(i / 50) * 120.0f + 30.0f * std::sin(static_cast<float>(i) * 0.4f);
        points.emplace_back(x, y);
    }
    return points;
}

class RunningPhysicsScene {
public:
    RunningPhysicsScene() : _scene(platform::Scene::createWithPhysics())
    {
        _scene->retain();
        _scene->onEnter();
    }
    ~RunningPhysicsScene()
    {
        _scene->onExit();
        _scene->cleanup();
        platform::safeRelease(_scene);
        platform::AutoreleasePool::getInstance().drain();
    }
    RunningPhysicsScene(const RunningPhysicsScene&) = delete;
    RunningPhysicsScene& operator=(const RunningPhysicsScene&) = delete;

    platform::Scene* scene() const { return _scene; }

private:
    platform::Scene* _scene;
};

UserLine* drawnLine(const std::vector<platform::Vec2>& points)
{
    UserLine* line = UserLine::create(StrokePen());
    for (const platform::Vec2& point : points) {
        line->pushVertex(point);
    }
    return line;
}

// The finished line's shapes, masks and its entry into the world.
void BM_LineOf200PointsToBody(benchmark::State& state)
{
    RunningPhysicsScene running;
    const std::vector<platform::Vec2> points = wavyPoints();
    for (auto _ : state) {
        state.PauseTiming();
        UserLine* line = drawnLine(points);
        running.scene()->addChild(line);
        state.ResumeTiming();

        line->generateBody();
        running.scene()->getPhysicsWorld()->updateBodies();
        benchmark::DoNotOptimize(line->getPhysicsBody()->getMass());

        state.PauseTiming();
        line->removeFromParent();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineOf200PointsToBody)->Unit(benchmark::kMicrosecond);

// The shapes alone, into a body outside any world.
void BM_LineOf200PointsShapes(benchmark::State& state)
{
    UserLine* line = drawnLine(wavyPoints());
    line->retain();
    for (auto _ : state) {
        platform::PhysicsBody* body = platform::PhysicsBody::create();
        line->getLineData()->createPhysicsShapes(body);
        benchmark::DoNotOptimize(body->getMass());
        state.PauseTiming();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    line->release();
}
BENCHMARK(BM_LineOf200PointsShapes)->Unit(benchmark::kMicrosecond);

// The same with the 200 points pushed into the model and the mesh first.
void BM_LineOf200PointsDrawnAndToBody(benchmark::State& state)
{
    RunningPhysicsScene running;
    const std::vector<platform::Vec2> points = wavyPoints();
    for (auto _ : state) {
        UserLine* line = drawnLine(points);
        running.scene()->addChild(line);
        line->generateBody();
        running.scene()->getPhysicsWorld()->updateBodies();
        benchmark::DoNotOptimize(line->getPhysicsBody()->getMass());

        state.PauseTiming();
        line->removeFromParent();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineOf200PointsDrawnAndToBody)->Unit(benchmark::kMicrosecond);

} // namespace
