// Start-up of the game program to its first title frame, against the engine alone
// starting with an empty scene; both headless, each a fresh process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// The splash waits 0.9 s (54 frames) and the cross-fade draws the title from frame 55.
constexpr int FIRST_TITLE_FRAME = 55;

void runProgram(benchmark::State& state, const std::string& program, int frames)
{
    const std::filesystem::path data
        = std::filesystem::temp_directory_path() / ("plinkora_startup_bench_" + std::to_string(::getpid()));
    const std::string command = program + " --headless --frames " + std::to_string(frames) + " --data "
                                + data.string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError(("failed: " + command).c_str());
            break;
        }
    }
    std::filesystem::remove_all(data);
}

void BM_EmptyEngineStartup(benchmark::State& state)
{
    runProgram(state, PLINKORA_EMPTY_ENGINE_PROGRAM, 1);
}
BENCHMARK(BM_EmptyEngineStartup)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GameStartupToFirstTitleFrame(benchmark::State& state)
{
    runProgram(state, PLINKORA_GAME_PROGRAM, FIRST_TITLE_FRAME);
}
BENCHMARK(BM_GameStartupToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
