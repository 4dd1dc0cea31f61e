// One try of the stage solver: a story stage opened in the play scene, a searched stroke
// drawn, and the world stepped until the play ends or the balls rest, measuring how near the
// balls came. The tries go round the stages of the first area, two a stage: the search's own
// strokes, then those strokes changed as the solver changes a near miss; the figure is CPU
// time.
//
// Goal: the solver's run over all 516 stages under 90 minutes on 15 cores, that is 157 s of
// CPU a stage; at most 0.1 s a try leaves room for 1500 tries a stage.
#include "bench/support/ThreadClock.h"
#include "tools/stage_solver/HeadlessStageWorld.h"
#include "tools/stage_solver/StageLayout.h"
#include "tools/stage_solver/StagePlay.h"
#include "tools/stage_solver/StrokeMutator.h"
#include "tools/stage_solver/StrokeSearch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FIRST_AREA_STAGES = 12;
constexpr double GOAL_SECONDS = 0.1;

void BM_StageSolverTry_Goal100msCpu(benchmark::State& state)
{
    std::string error;
    static std::unique_ptr<HeadlessStageWorld> world = HeadlessStageWorld::create(&error);
    if (world == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    int tries = 0;
    long frames = 0;
    std::vector<FingerStroke> strokes;
    double seconds = 0.0;
    for (auto _ : state) {
        const int stageNumber = 1 + (tries / 2) % FIRST_AREA_STAGES;
        const double start = threadSeconds();
        std::unique_ptr<StagePlay> play = StagePlay::open(stageNumber);
        if (play == nullptr) {
            state.SkipWithError("a stage of the first area does not open");
            return;
        }
        const StageLayout layout = StageLayout::of(play->level());
        if (tries % 2 == 0) {
            StrokeSearch search(layout, std::nullopt, {}, static_cast<unsigned int>(tries));
            strokes = search.next().strokes;
        } else {
            strokes = StrokeMutator(layout, static_cast<unsigned int>(tries)).mutated(strokes);
        }
        std::vector<platform::InputScript::Event> touches;
        for (const FingerStroke& stroke : strokes) {
            const std::vector<platform::InputScript::Event> events = stroke.events();
            touches.insert(touches.end(), events.begin(), events.end());
        }
        const StagePlay::Result result = play->play(touches);
        benchmark::DoNotOptimize(result.closestGap);
        frames += result.frames;
        seconds += threadSeconds() - start;
        ++tries;
    }
    if (tries == 0 || frames == 0) {
        state.SkipWithError("no try was played");
        return;
    }
    state.counters["cpu_ms_per_try"] = 1e3 * seconds / tries;
    state.counters["frames_per_try"] = static_cast<double>(frames) / tries;
    state.counters["goal_ms"] = 1e3 * GOAL_SECONDS;
    state.SetLabel(seconds / tries <= GOAL_SECONDS ? "within the goal" : "over the goal");
}

BENCHMARK(BM_StageSolverTry_Goal100msCpu)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace
