#include "bench/platform/scene/SceneBenchSupport.h"

#include <benchmark/benchmark.h>

namespace platform::bench {
namespace {

// Every node moved, then the visit recomputes every transform (no renderer).
void BM_TransformUpdateAndVisitAllMoved(benchmark::State& state)
{
    NodeTree tree;
    float offset = 0.0f;
    for (auto _ : state) {
        offset = offset > 1.0f ? 0.0f : offset + 0.25f;
        for (Node* node : tree.nodes) {
            node->setPositionX(node->getPositionX() + (offset > 0.5f ? 0.5f : -0.5f));
        }
        tree.scene->visit(nullptr, AffineTransform::IDENTITY, 0);
        benchmark::DoNotOptimize(tree.nodes.back()->getModelViewTransform());
    }
}
BENCHMARK(BM_TransformUpdateAndVisitAllMoved)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Only the root moves: every world transform is recomputed from cached local ones.
void BM_VisitRootMoved(benchmark::State& state)
{
    NodeTree tree;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 10.0f ? 0.0f : x + 1.0f;
        tree.scene->setPositionX(x);
        tree.scene->visit(nullptr, AffineTransform::IDENTITY, 0);
        benchmark::DoNotOptimize(tree.nodes.back()->getModelViewTransform());
    }
}
BENCHMARK(BM_VisitRootMoved)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
} // namespace platform::bench
