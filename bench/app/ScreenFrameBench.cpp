// The render CPU time of the game's own frames on one core of Mesa's llvmpipe
// (LP_NUM_THREADS=0: the rendering thread rasterizes, and its CPU time moves less with the
// machine's load than the wall time): the game program headless with a fresh data folder,
// left on the title, walked into the hub, into the first stage, and into the pen selection
// (the hub's pen shop after the first stage is cleared); the median of the frames' render
// CPU time, most frames being those of the screen named, whose node the last frame's tree
// must hold.
//
// Goals: title at most 8.2 ms, hub at most 8.0 ms, play at most 7.4 ms, pen selection at
// most 8.0 ms (render_ms beside goal_ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string quoted(const std::string& text)
{
    std::string result = "'";
    for (char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

// The median render CPU time in milliseconds the program's --stats print, or -1 when it
// did not run to a clean end or its last frame showed no node of the class.
double medianRenderMs(int frames, const std::string& script, const std::string& shownClass)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plinkora_screen_bench_" + std::to_string(::getpid()));
    const std::filesystem::path tree = data.string() + ".tree.json";
    std::filesystem::remove_all(data);
    std::string command = "LP_NUM_THREADS=0 " + quoted(PLINKORA_GAME_PROGRAM) + " --headless --stats --frames " +
        std::to_string(frames) + " --data " + quoted(data.string()) + " --dump-tree " +
        quoted(std::to_string(frames) + ":" + tree.string());
    if (!script.empty()) {
        command += " --input " + quoted(std::string(PLINKORA_SOURCE_DIR) + "/bench/app/screens/" + script);
    }
    command += " 2>/dev/null";
    double median = -1.0;
    if (FILE* output = ::popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, output) != nullptr) {
            double value = 0.0;
            if (std::sscanf(line, "render CPU median %lf ms", &value) == 1) {
                median = value;
            }
        }
        if (::pclose(output) != 0) {
            median = -1.0;
        }
    }
    std::filesystem::remove_all(data);
    std::ifstream dump(tree);
    const std::string nodes((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    std::filesystem::remove(tree);
    return nodes.find("\"class\":\"" + shownClass + "\"") != std::string::npos ? median : -1.0;
}

void reportScreen(benchmark::State& state, int frames, const std::string& script, const std::string& shownClass,
                  double goalMs)
{
    double median = -1.0;
    for (auto _ : state) {
        median = medianRenderMs(frames, script, shownClass);
    }
    if (median <= 0.0) {
        state.SkipWithError(("the game drew no frame, or its last showed no " + shownClass).c_str());
        return;
    }
    state.counters["render_ms"] = median;
    state.counters["goal_ms"] = goalMs;
}

void BM_TitleScreenFrame(benchmark::State& state)
{
    reportScreen(state, 700, "", "TitleScene", 8.2);
}
BENCHMARK(BM_TitleScreenFrame)->Unit(benchmark::kSecond)->Iterations(1);

void BM_HubScreenFrame(benchmark::State& state)
{
    reportScreen(state, 1400, "hub.txt", "TutorialMask", 8.0);
}
BENCHMARK(BM_HubScreenFrame)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PlayScreenFrame(benchmark::State& state)
{
    reportScreen(state, 1400, "play.txt", "GameScene", 7.4);
}
BENCHMARK(BM_PlayScreenFrame)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PenSelectionScreenFrame(benchmark::State& state)
{
    reportScreen(state, 4000, "pen.txt", "PenSelectPopup", 8.0);
}
BENCHMARK(BM_PenSelectionScreenFrame)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
