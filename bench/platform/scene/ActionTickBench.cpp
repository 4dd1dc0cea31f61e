/*
 * Times Scheduler::update while every node of a NodeTree runs an endless rotation. The actions are
 * created and ticked once before the timed loop, so their setup is not measured.
 */
#include "bench/platform/scene/SceneBenchSupport.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"

#include <benchmark/benchmark.h>

namespace platform::bench {
namespace {

// One scheduler tick with one running action on each of NODE_COUNT nodes.
void BM_SchedulerTickWithActions(benchmark::State& state)
{
    NodeTree tree;
    for (Node* node : tree.nodes) {
        node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    }
    AutoreleasePool::getInstance().drain();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->update(1.0f / 60.0f); // first steps
    for (auto _ : state) {
        scheduler->update(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(tree.nodes.back()->getRotation());
    // RepeatForever does not end, so exactly one action must remain; any other count means the
    // loop timed something else.
    if (tree.nodes.back()->getNumberOfRunningActions() != 1) {
        state.SkipWithError("the actions are not running");
    }
}
BENCHMARK(BM_SchedulerTickWithActions)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
} // namespace platform::bench
