// Start-up of the game program to its first title frame, against the engine alone
// starting with an empty scene; both headless, each a fresh process. The cold start has
// an empty data folder every time (the grid papers are made and saved); the warm start
// finds the folder that an untimed first run filled.
//
// Goals: the cold start to the first title frame at most 0.3 s, and its CPU time at most
// 2.5 times the engine alone's (cpu_ratio beside goal_ratio, the two run by turns).
// Last measured (15 cores shared, load 40 to 55, so above the figures at load 1): the engine
// alone 69 to 81 ms of CPU, the cold start 185 to 233 ms (cpu_ratio 2.8 to 3.0; the program
// before the changes below gave 3.3 in the same runs, by turns), the warm start 191 ms.
// Taken off since: the shader compiler's tables let go and built again between the splash's
// and the title's programs, libcurl and its two dozen libraries loaded with the program (every
// symbol lookup of the GL driver searched them), a full TLS handshake for each request, the
// title music decoded up front, the grid papers' PNG files written through libpng and zlib's
// checksum, a copy of each plain paper's pixels for its write, a heap trim when a transition
// starts. What is left of the cold start's CPU: the GL context and Mesa's loading, as for the
// engine alone (about a quarter), the libraries the game loads besides (their symbol lookups
// and relocations), the sheets the splash and the title show (inflating, unfiltering,
// premultiplying), llvmpipe's builds of the first frames' drawing code, the grid papers
// deflated, the certificate made and the three requests made before the title.
#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The splash waits 0.9 s (54 frames) and the cross-fade draws the title from frame 55.
constexpr int FIRST_TITLE_FRAME = 55;

enum class DataFolder { EMPTY_EVERY_TIME, KEPT };

std::filesystem::path dataFolder()
{
    return std::filesystem::temp_directory_path() / ("plinkora_startup_bench_" + std::to_string(::getpid()));
}

std::vector<std::string> headlessArguments(int frames)
{
    return {"--headless", "--frames", std::to_string(frames), "--data", dataFolder().string()};
}

// Times whole runs of the program headless; cpu_ms is the runs' own CPU time (user and
// system) a run. A run that fails or logs a missing shader fails the benchmark.
void runProgram(benchmark::State& state, const std::string& program, int frames, DataFolder kept)
{
    const std::filesystem::path data = dataFolder();
    std::filesystem::remove_all(data);
    const std::vector<std::string> arguments = headlessArguments(frames);
    std::string failure = kept == DataFolder::KEPT ? ProgramRun::run(program, arguments).failure() : "";
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        if (!failure.empty()) {
            break;
        }
        if (kept == DataFolder::EMPTY_EVERY_TIME) {
            state.PauseTiming();
            std::filesystem::remove_all(data);
            state.ResumeTiming();
        }
        const ProgramRun run = ProgramRun::run(program, arguments);
        failure = run.failure();
        cpuSeconds += run.cpuSeconds();
    }
    std::filesystem::remove_all(data);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

void BM_EmptyEngineStartup(benchmark::State& state)
{
    runProgram(state, PLINKORA_EMPTY_ENGINE_PROGRAM, 1, DataFolder::KEPT);
}
BENCHMARK(BM_EmptyEngineStartup)->Unit(benchmark::kMillisecond)->Iterations(10);

// Goal: at most 300 ms.
void BM_GameColdStartToFirstTitleFrame(benchmark::State& state)
{
    runProgram(state, PLINKORA_GAME_PROGRAM, FIRST_TITLE_FRAME, DataFolder::EMPTY_EVERY_TIME);
}
BENCHMARK(BM_GameColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Goal: cpu_ratio at most 2.5. Each iteration runs the engine alone, then the game's cold
// start, so a change of the machine's load falls on both.
void BM_GameColdStartCpuOverTheEmptyEngine(benchmark::State& state)
{
    const std::filesystem::path data = dataFolder();
    double engineSeconds = 0.0;
    double gameSeconds = 0.0;
    std::string failure;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const ProgramRun engine = ProgramRun::run(PLINKORA_EMPTY_ENGINE_PROGRAM, headlessArguments(1));
        std::filesystem::remove_all(data);
        const ProgramRun game = ProgramRun::run(PLINKORA_GAME_PROGRAM, headlessArguments(FIRST_TITLE_FRAME));
        failure = !engine.failure().empty() ? engine.failure() : game.failure();
        if (!failure.empty()) {
            break;
        }
        engineSeconds += engine.cpuSeconds();
        gameSeconds += game.cpuSeconds();
    }
    std::filesystem::remove_all(data);
    if (failure.empty() && engineSeconds <= 0.0) {
        failure = "the engine alone took no measurable CPU time";
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["cpu_ratio"] = gameSeconds / engineSeconds;
    state.counters["goal_ratio"] = 2.5;
}
BENCHMARK(BM_GameColdStartCpuOverTheEmptyEngine)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GameWarmStartToFirstTitleFrame(benchmark::State& state)
{
    runProgram(state, PLINKORA_GAME_PROGRAM, FIRST_TITLE_FRAME, DataFolder::KEPT);
}
BENCHMARK(BM_GameWarmStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
