// Peak resident memory of the game program headless through title, hub and play (the road
// test's walk to the result of the first clear), beside the engine alone with an empty
// scene; each a fresh process with an empty data folder.
//
// Goal: the walk's peak at most 150 MiB (peak_MiB), so the game's own share above the engine
// alone is at most about 78 MiB.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// This process's environment with `setting` ("NAME=value") in place of any NAME.
std::vector<std::string> environmentWith(const std::string& setting)
{
    std::vector<std::string> variables;
    const std::string prefix = setting.substr(0, setting.find('=') + 1);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string(*variable).rfind(prefix, 0) != 0) {
            variables.emplace_back(*variable);
        }
    }
    variables.push_back(setting);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The largest resident set of the program in kibibytes, or -1 when it did not run to a
// clean exit. `setting` ("NAME=value"), when given, joins the program's environment.
long peakResidentKib(const std::string& program, const std::vector<std::string>& arguments, const std::string& setting)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plinkora_memory_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::string> all {program, "--headless", "--data", data.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(all);
    std::vector<std::string> variables = setting.empty() ? std::vector<std::string>() : environmentWith(setting);
    std::vector<char*> envp = pointersTo(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), setting.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    long peak = -1;
    if (spawned == 0) {
        int status = 0;
        rusage usage {};
        if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            peak = usage.ru_maxrss;
        }
    }
    std::filesystem::remove_all(data);
    return peak;
}

void reportPeak(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
                const std::string& setting = "")
{
    long peak = -1;
    for (auto _ : state) {
        peak = peakResidentKib(program, arguments, setting);
    }
    if (peak <= 0) {
        state.SkipWithError("the program did not run to its end");
        return;
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

void BM_EmptyEnginePeakResidentMemory(benchmark::State& state)
{
    reportPeak(state, PLINKORA_EMPTY_ENGINE_PROGRAM, {"--frames", "1"});
}
BENCHMARK(BM_EmptyEnginePeakResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

const std::vector<std::string> ROAD_WALK {"--frames", "1290", "--input",
                                          PLINKORA_SOURCE_DIR "/tests/app/road/first-clear.txt"};

// Goal: peak_MiB at most 150.
void BM_GamePeakResidentMemoryThroughTitleHubAndPlay(benchmark::State& state)
{
    reportPeak(state, PLINKORA_GAME_PROGRAM, ROAD_WALK);
}
BENCHMARK(BM_GamePeakResidentMemoryThroughTitleHubAndPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same walk with llvmpipe rasterising on the calling thread: what its rasteriser
// threads and the frames they keep queued add to the figure above. No goal; the
// thread count stays the user's setting, as one thread draws several times slower.
void BM_GamePeakResidentMemoryWithOneRasteriserThread(benchmark::State& state)
{
    reportPeak(state, PLINKORA_GAME_PROGRAM, ROAD_WALK, "LP_NUM_THREADS=0");
}
BENCHMARK(BM_GamePeakResidentMemoryWithOneRasteriserThread)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
