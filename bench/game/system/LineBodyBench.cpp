// A drawn line of 200, 1000 or 5000 points turned into its body: outside a world, entering
// a running physics scene, and drawn point by point first; the frame in which a line ends;
// the body's entry into the space by turns with Chipmunk's own insertion of copies of its
// shapes; beside them, Chipmunk's insertion of as many shapes into a space, in the line's
// order (each insertion walks the chain the earlier ones made of Chipmunk's tree), in the
// balanced order the body enters with, and into the spatial hash.
//
// Goals: the frame in which a line of 1000 points ends at most 1 ms of CPU (frame_us
// beside goal_us); the body's entry at most 1.10 times Chipmunk's own insertion of its
// shapes (ratio beside goal_ratio). The entry is almost all Chipmunk's insertion into its
// tree; the spatial hash inserts faster but finds pairs in another order, and so changes
// the solver's results.
#include "bench/support/RawSpaceCopy.h"
#include "bench/support/ThreadClock.h"
#include "game/system/line/LineData.h"
#include "game/system/line/UserLine.h"
#include "pen/Pen.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"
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

// The items middle first, then the middles of the halves, level by level: the order in
// which a body's shapes enter the space.
template <typename Item>
std::vector<Item> middlesFirst(const std::vector<Item>& items)
{
    std::vector<Item> order;
    order.reserve(items.size());
    std::vector<std::pair<std::size_t, std::size_t>> ranges {{0, items.size()}};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto [begin, end] = ranges[i];
        if (begin < end) {
            const std::size_t middle = begin + (end - begin) / 2;
            order.push_back(items[middle]);
            ranges.emplace_back(begin, middle);
            ranges.emplace_back(middle + 1, end);
        }
    }
    return order;
}

constexpr float FRAME_STEP = 1.0f / 60.0f;
constexpr double FRAME_GOAL_US = 1000.0;
constexpr double ENTRY_GOAL_RATIO = 1.10;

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

// The points pushed into the model and the mesh, then the body in the world.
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

// The frame in which a drawn line ends: its body is made and enters the world, and the
// world takes its fixed step, on the thread's CPU clock (frame_us beside goal_us).
void BM_FrameWhereALineEnds(benchmark::State& state)
{
    RunningPhysicsScene running;
    platform::PhysicsWorld* world = running.scene()->getPhysicsWorld();
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
    double frameSeconds = 0.0;
    std::size_t shapes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UserLine* line = drawnLine(points);
        running.scene()->addChild(line);
        const double start = threadSeconds();
        state.ResumeTiming();

        line->generateBody();
        world->step(FRAME_STEP);

        state.PauseTiming();
        frameSeconds += threadSeconds() - start;
        shapes = line->getPhysicsBody()->getShapes().size();
        line->removeFromParent();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    state.counters["frame_us"] = 1e6 * frameSeconds / static_cast<double>(state.iterations());
    state.counters["goal_us"] = FRAME_GOAL_US;
    if (shapes == 0) {
        state.SkipWithError("the line's body holds no shape");
    }
}
BENCHMARK(BM_FrameWhereALineEnds)->Unit(benchmark::kMicrosecond)->Arg(1000);

// Copies of a body's Chipmunk shapes on a plain body, entering a plain space in the body's
// order.
class RawBodyEntry {
public:
    RawBodyEntry(cpSpace* space, const platform::PhysicsBody& body)
        : _space(space), _body(cpBodyNew(body.getMass(), body.getMoment()))
    {
        cpBodySetPosition(_body, cpBodyGetPosition(body.getCPBody()));
        cpBodySetAngle(_body, cpBodyGetAngle(body.getCPBody()));
        std::vector<cpShape*> shapes;
        for (const platform::PhysicsShape* shape : body.getShapes()) {
            for (cpShape* cpShape : shape->getCPShapes()) {
                if (::cpShape* copy = RawSpaceCopy::copyOf(cpShape, _body)) {
                    shapes.push_back(copy);
                }
            }
        }
        _shapes = middlesFirst(shapes);
    }
    ~RawBodyEntry()
    {
        leave();
        for (cpShape* shape : _shapes) {
            cpShapeFree(shape);
        }
        cpBodyFree(_body);
    }
    RawBodyEntry(const RawBodyEntry&) = delete;
    RawBodyEntry& operator=(const RawBodyEntry&) = delete;

    void enter()
    {
        cpSpaceAddBody(_space, _body);
        for (cpShape* shape : _shapes) {
            cpSpaceAddShape(_space, shape);
        }
    }
    void leave()
    {
        if (!cpSpaceContainsBody(_space, _body)) {
            return;
        }
        for (cpShape* shape : _shapes) {
            cpSpaceRemoveShape(_space, shape);
        }
        cpSpaceRemoveBody(_space, _body);
    }
    std::size_t shapes() const { return _shapes.size(); }

private:
    cpSpace* _space;
    cpBody* _body;
    std::vector<cpShape*> _shapes;
};

// The built body of a line entering a running physics scene, and plain copies of its shapes
// entering a plain space, by turns on the thread's CPU clock, each first on every other line.
void BM_LineEntersSpaceAgainstRawInsert(benchmark::State& state)
{
    RunningPhysicsScene running;
    cpSpace* rawSpace = cpSpaceNew();
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
    double worldSeconds = 0.0;
    double rawSeconds = 0.0;
    std::size_t rawShapes = 0;
    bool worldFirst = true;
    const auto timed = [](const auto& enter, double& seconds) {
        const double start = threadSeconds();
        enter();
        seconds += threadSeconds() - start;
    };
    for (auto _ : state) {
        state.PauseTiming();
        UserLine* line = drawnLine(points);
        line->generateBody();
        RawBodyEntry raw(rawSpace, *line->getPhysicsBody());
        rawShapes = raw.shapes();
        const auto enterWorld = [&] {
            running.scene()->addChild(line);
            running.scene()->getPhysicsWorld()->updateBodies();
        };
        const auto enterRaw = [&] { raw.enter(); };
        state.ResumeTiming();

        if (worldFirst) {
            timed(enterWorld, worldSeconds);
            timed(enterRaw, rawSeconds);
        } else {
            timed(enterRaw, rawSeconds);
            timed(enterWorld, worldSeconds);
        }
        worldFirst = !worldFirst;

        state.PauseTiming();
        line->removeFromParent();
        raw.leave();
        platform::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    cpSpaceFree(rawSpace);
    const auto entries = static_cast<double>(state.iterations());
    state.counters["world_us"] = 1e6 * worldSeconds / entries;
    state.counters["raw_us"] = 1e6 * rawSeconds / entries;
    state.counters["ratio"] = rawSeconds > 0.0 ? worldSeconds / rawSeconds : 0.0;
    state.counters["goal_ratio"] = ENTRY_GOAL_RATIO;
    if (rawShapes == 0) {
        state.SkipWithError("the line's body holds no shape");
    }
}
BENCHMARK(BM_LineEntersSpaceAgainstRawInsert)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000)->Arg(5000);

// Chipmunk alone: one body with a quad between each two points and two circles added
// to a space, in the line's order or middles first.
void rawSpaceInsert(benchmark::State& state, bool balanced, bool spatialHash = false)
{
    const std::vector<platform::Vec2> points = wavyPoints(state.range(0));
    cpSpace* space = cpSpaceNew();
    if (spatialHash) {
        cpSpaceUseSpatialHash(space, 32.0, 4096);
    }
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
        const std::vector<cpShape*> order = balanced ? middlesFirst(shapes) : shapes;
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
        // The spatial hash drops removed shapes from its cells only when it rehashes.
        cpSpaceStep(space, 1.0 / 60.0);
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

void BM_RawSpatialHashInsertOfALinesShapes(benchmark::State& state)
{
    rawSpaceInsert(state, false, true);
}
BENCHMARK(BM_RawSpatialHashInsertOfALinesShapes)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(1000);

} // namespace
