// A drawn line of 200 or 1000 points turned into its body: outside a world, entering a
// running physics scene, and drawn point by point first; beside it, Chipmunk's own
// insertion of as many shapes into a space, in the line's order (each insertion walks the
// chain the earlier ones made of Chipmunk's tree) and in the balanced order the body
// enters with.
//
// Goal: a line of 1000 points enters the space in at most 0.3 ms, and no faster than
// linearly in its points (1000 points at most 5.5 times 200).
#include "game/system/LineData.h"
#include "game/system/UserLine.h"
#include "pen/Pen.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A wavy line across the stage, one point every 20 units or so, in rows of 50 points.
std::vector<platform::Vec2> wavyPoints(std::int64_t count)
{
    std::vector<platform::Vec2> points;
    for (int i = 0; i < count; ++i) {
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
    UserLine* line = UserLine::create(Pen());
    for (const platform::Vec2& point : points) {
        line->pushVertex(point);
    }
    return line;
}

// Shapes, masks and the body on its node, in no world.
void BM_LineToBody(benchmark::State& state)
{
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        UserLine* line = drawnLine(points);
        state.ResumeTiming();

        line->generateBody();
        benchmark::DoNotOptimize(line->getPhysicsBody()->getMass());

        state.PauseTiming();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineToBody)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000);

// The same for a line in a running physics scene: the body and its shapes enter the space.
void BM_LineToBodyInWorld(benchmark::State& state)
{
    RunningPhysicsScene running;
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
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
BENCHMARK(BM_LineToBodyInWorld)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000);

// The 200 points pushed into the model and the mesh, then the body in the world.
void BM_LineDrawnAndToBodyInWorld(benchmark::State& state)
{
    RunningPhysicsScene running;
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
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
BENCHMARK(BM_LineDrawnAndToBodyInWorld)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000);

// Chipmunk alone: one body with a quad between each two points and two circles added
// to a space, in the line's order or middles first.
void rawSpaceInsert(benchmark::State& state, bool middlesFirst)
{
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
    cpSpace* space = cpSpaceNew();
    for (auto _ : state) {
        state.PauseTiming();
        cpBody* body = cpBodyNew(1.0, 1.0);
        std::vector<cpShape*> shapes;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const cpVect from = cpv(points[i].x, points[i].y);
            const cpVect to = cpv(points[i + 1].x, points[i + 1].y);
            const cpVect side = cpvmult(cpvperp(cpvnormalize(cpvsub(to, from))), 8.0);
            const cpVect quad[4] = {cpvsub(from, side), cpvadd(from, side), cpvadd(to, side), cpvsub(to, side)};
            shapes.push_back(cpPolyShapeNew(body, 4, quad, cpTransformIdentity, 0.0));
        }
        shapes.push_back(cpCircleShapeNew(body, 8.0, cpv(points.front().x, points.front().y)));
        shapes.push_back(cpCircleShapeNew(body, 8.0, cpv(points.back().x, points.back().y)));
        std::vector<cpShape*> order;
        if (middlesFirst) {
            std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, shapes.size()}};
            for (std::size_t i = 0; i < ranges.size(); ++i) {
                const auto [begin, end] = ranges[i];
                if (begin < end) {
                    const std::size_t middle = begin + (end - begin) / 2;
                    order.push_back(shapes[middle]);
                    ranges.emplace_back(begin, middle);
                    ranges.emplace_back(middle + 1, end);
                }
            }
        } else {
            order = shapes;
        }
        state.ResumeTiming();

        cpSpaceAddBody(space, body);
        for (cpShape* shape : order) {
            cpSpaceAddShape(space, shape);
        }

        state.PauseTiming();
        for (cpShape* shape : shapes) {
            cpSpaceRemoveShape(space, shape);
            cpShapeFree(shape);
        }
        cpSpaceRemoveBody(space, body);
        cpBodyFree(body);
        state.ResumeTiming();
    }
    cpSpaceFree(space);
}

void BM_RawSpaceInsertOfALinesShapes(benchmark::State& state)
{
    rawSpaceInsert(state, false);
}
BENCHMARK(BM_RawSpaceInsertOfALinesShapes)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000);

void BM_RawSpaceInsertOfALinesShapesMiddlesFirst(benchmark::State& state)
{
    rawSpaceInsert(state, true);
}
BENCHMARK(BM_RawSpaceInsertOfALinesShapesMiddlesFirst)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000);

} // namespace
