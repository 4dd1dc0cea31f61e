/*
 * Times TreeDumper::dump turning a node tree into JSON, at two tree sizes. The tree is built once
 * before the timed loop and does not change, so each iteration writes the same scene; the size of
 * the last dump is reported as a counter.
 */
#include "platform/desktop/TreeDumper.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// A scene of state.range(0) nodes in rows of 100, every tenth with a circle body.
void BM_DumpTree(benchmark::State& state)
{
    Scene* scene = Scene::create();
    // Keeps the scene alive through the drain below; the release at the end balances it.
    scene->retain();
    const auto count = static_cast<int>(state.range(0));
    Node* row = nullptr;
    for (int index = 0; index < count; ++index) {
        // Index 0 opens the first row, so row is set before its first use. Index 250 lands in the
        // third row (y 7.0) at x 565.
        if (index % 100 == 0) {
            row = Node::create();
            row->setPosition(0.0f, static_cast<float>(index / 100) * 3.5f);
            scene->addChild(row);
        }
        Node* node = Node::create();
        node->setPosition(static_cast<float>(index % 100) * 11.3f, 0.7f);
        node->setContentSize(Size(10.0f, 10.0f));
        node->setRotation(static_cast<float>(index));
        if (index % 10 == 0) {
            node->setPhysicsBody(PhysicsBody::createCircle(5.0f));
        }
        row->addChild(node);
    }
    AutoreleasePool::getInstance().drain();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string json = TreeDumper::dump(scene, 1, Size(1136.0f, 640.0f));
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    scene->release();
}
BENCHMARK(BM_DumpTree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
