/*
 * Times the ActionManager on 10000 nodes in two ways: stepping long composite timelines that
 * repeat forever, and starting and finishing short moves. RunningNodes supplies the running scene
 * for both and replaces the shared Director when it is built and when it is destroyed. After its
 * loop, each benchmark checks the action count of the last node, so a run that did not do the
 * intended work is reported as an error.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/ActionManager.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeTo.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

namespace platform::bench {
namespace {

constexpr int NODE_COUNT = 10000;
constexpr float FRAME_DT = 1.0f / 60.0f;

// NODE_COUNT running children of a running scene.
struct RunningNodes {
    RunningNodes()
    {
        Director::destroyInstance();
        scene = Scene::create();
        scene->retain();
        scene->onEnter();
        for (int i = 0; i < NODE_COUNT; ++i) {
            Node* node = Node::create();
            node->setPosition(static_cast<float>(i % 100), static_cast<float>(i / 100));
            scene->addChild(node);
            // Plain pointers without a reference of their own: the scene owns the nodes, so they
            // are valid only until it is released.
            nodes.push_back(node);
        }
        AutoreleasePool::getInstance().drain();
    }
    ~RunningNodes()
    {
        // The scene is left and cleaned up while the Director still exists; the Director goes
        // afterwards, and the last drain frees what the teardown put in the pool.
        scene->onExit();
        scene->cleanup();
        scene->release();
        Director::destroyInstance();
        AutoreleasePool::getInstance().drain();
    }
    Scene* scene = nullptr;
    std::vector<Node*> nodes;
};

// A card-like timeline: wait, then an eased move, scale and fade together, then a turn,
// repeated so that every tick crosses sequence boundaries somewhere.
Action* cardTimeline(int index)
{
    auto* together = Spawn::create(EaseAction::create(MoveBy::create(0.5f, {40, 10}), EaseCurve::QuadraticOut),
                                   EaseAction::create(ScaleTo::create(0.4f, 1.2f), EaseCurve::CubicInOut),
                                   FadeTo::create(0.3f, 120));
    // The wait depends on the index, from 0 to 0.49 seconds, which puts the nodes out of step with
    // each other: index 73 waits 0.23 seconds. With equal waits they would all cross a boundary in
    // the same tick.
    auto* sequence = Sequence::create(DelayTime::create(0.01f * static_cast<float>(index % 50)), together,
                                      RotateBy::create(0.2f, 30.0f), together->reverse());
    return RepeatForever::create(sequence);
}

// One action-manager update with one composite timeline on each node.
void BM_ActionManagerUpdateWithTimelines(benchmark::State& state)
{
    RunningNodes running;
    for (int i = 0; i < NODE_COUNT; ++i) {
        running.nodes[i]->runAction(cardTimeline(i));
    }
    AutoreleasePool::getInstance().drain();
    // Fetched after RunningNodes is built, because its constructor destroys the Director that
    // existed before.
    ActionManager* manager = Director::getInstance()->getActionManager();
    manager->update(FRAME_DT); // first steps
    for (auto _ : state) {
        manager->update(FRAME_DT);
    }
    benchmark::DoNotOptimize(running.nodes.back()->getPosition());
    if (manager->getNumberOfRunningActionsInTarget(running.nodes.back()) != 1) {
        state.SkipWithError("the timelines are not running");
    }
}
BENCHMARK(BM_ActionManagerUpdateWithTimelines)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Starting one short action on each node and running it to its end: the cost of adding
// and removing actions, not only of stepping them.
void BM_StartAndFinishShortActions(benchmark::State& state)
{
    RunningNodes running;
    ActionManager* manager = Director::getInstance()->getActionManager();
    for (auto _ : state) {
        for (Node* node : running.nodes) {
            // The move lasts a single frame, and the two updates below give it time to start and
            // end within the iteration.
            node->runAction(MoveBy::create(FRAME_DT, {1, 0}));
        }
        manager->update(FRAME_DT);
        manager->update(FRAME_DT);
        state.PauseTiming();
        // Each iteration creates 10000 autoreleased moves. Draining here keeps them from piling
        // up, with the timer paused so that this drain is not counted.
        AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    // A remaining action would mean that moves pile up from one iteration to the next and the
    // timing covers more than one set.
    if (manager->getNumberOfRunningActionsInTarget(running.nodes.back()) != 0) {
        state.SkipWithError("the actions did not finish");
    }
}
BENCHMARK(BM_StartAndFinishShortActions)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
} // namespace platform::bench
