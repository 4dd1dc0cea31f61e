// Peak resident memory of the game program headless through title, hub and play (the road
// test's walk to the result of the first clear), beside the engine alone with an empty
// scene and its resources found; each a fresh process with an empty data folder. A run
// that fails or logs a missing shader fails its benchmark.
//
// Goal: the walk's peak at most 120 MiB (peak_MiB), so the game's own share above the engine
// alone (share_MiB) is at most about 42 MiB.
#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// The peak in MiB of the program run headless with an empty data folder; 0, with the
// benchmark failed, when a run failed or logged a missing shader.
double peakMib(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
               const std::string& setting = "")
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plinkora_memory_bench_" + std::to_string(::getpid()));
    std::vector<std::string> all {"--headless", "--data", data.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::filesystem::remove_all(data);
    const ProgramRun run = ProgramRun::run(program, all, setting);
    std::filesystem::remove_all(data);
    if (!run.failure().empty()) {
        state.SkipWithError(run.failure().c_str());
        return 0.0;
    }
    return static_cast<double>(run.peakResidentKib()) / 1024.0;
}

const std::vector<std::string> EMPTY_ENGINE_FRAME {"--frames", "1"};

const std::vector<std::string> ROAD_WALK {"--frames", "1290", "--input",
                                          PLINKORA_SOURCE_DIR "/tests/app/road/first-clear.txt"};

void BM_EmptyEnginePeakResidentMemory(benchmark::State& state)
{
    double peak = 0.0;
    for (auto _ : state) {
        peak = peakMib(state, PLINKORA_EMPTY_ENGINE_PROGRAM, EMPTY_ENGINE_FRAME);
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_EmptyEnginePeakResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The walk's peak and, beside it, its share above the engine alone measured just before.
void reportGamePeak(benchmark::State& state, const std::string& setting)
{
    double peak = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        floor = peakMib(state, PLINKORA_EMPTY_ENGINE_PROGRAM, EMPTY_ENGINE_FRAME, setting);
        peak = floor > 0.0 ? peakMib(state, PLINKORA_GAME_PROGRAM, ROAD_WALK, setting) : 0.0;
    }
    state.counters["peak_MiB"] = peak;
    state.counters["share_MiB"] = peak - floor;
}

// Goal: peak_MiB at most 120, share_MiB at most 42.
void BM_GamePeakResidentMemoryThroughTitleHubAndPlay(benchmark::State& state)
{
    reportGamePeak(state, "");
}
BENCHMARK(BM_GamePeakResidentMemoryThroughTitleHubAndPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same walk with llvmpipe's rasteriser threads, one a core as in a window (headless
// runs draw on the calling thread unless told otherwise): what the threads and the frames
// they keep queued add to the figure above. No goal.
void BM_GamePeakResidentMemoryWithRasteriserThreads(benchmark::State& state)
{
    reportGamePeak(state, "LP_NUM_THREADS=" + std::to_string(std::max(1u, std::thread::hardware_concurrency())));
}
BENCHMARK(BM_GamePeakResidentMemoryWithRasteriserThreads)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
