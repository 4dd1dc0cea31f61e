// plinkora_stage_solver: searches strokes that clear story stages and writes each found
// solution as an input script. One stage is solved in this process; several are solved by
// child processes of this program, as many at once as --jobs gives.
#include "tools/stage_solver/HeadlessStageWorld.h"
#include "tools/stage_solver/SolverOptions.h"
#include "tools/stage_solver/StageSolver.h"

#include "game/area/LevelManager.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The stage's line: "solved N tries T family F" or "unsolved N tries T".
std::string answerLine(int stage, const StageSolver::Answer& answer)
{
    std::string line = (answer.solved ? "solved " : "unsolved ") + std::to_string(stage) + " tries " +
        std::to_string(answer.tries);
    if (answer.solved) {
        line += " family " + answer.family;
    }
    return line;
}

int solveHere(const SolverOptions& options)
{
    std::string error;
    std::unique_ptr<HeadlessStageWorld> world = HeadlessStageWorld::create(&error);
    if (world == nullptr) {
        std::fprintf(stderr, "plinkora_stage_solver: %s\n", error.c_str());
        return 1;
    }
    const int stage = options.stages.front();
    const StageSolver::Answer answer = StageSolver::solve(stage, options.seconds, options.seed);
    if (answer.solved && !options.out.empty()) {
        std::ofstream file(options.out, std::ios::binary);
        file << answer.script;
        if (!file) {
            std::fprintf(stderr, "plinkora_stage_solver: cannot write %s\n", options.out.c_str());
            return 1;
        }
    }
    std::printf("%s cpu %.1f s\n", answerLine(stage, answer).c_str(),
                static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    return 0;
}

struct Child {
    int stage = 0;
    int output = -1;
    std::string line;
};

// The child solving one stage, its output read through a pipe; null pid when it could not start.
pid_t startChild(const SolverOptions& options, int stage, Child* child)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return 0;
    }
    std::vector<std::string> words {"/proc/self/exe", "--stage", std::to_string(stage),
                                    "--seconds", std::to_string(options.seconds),
                                    "--seed", std::to_string(options.seed)};
    if (!options.out.empty()) {
        char name[32];
        std::snprintf(name, sizeof(name), "stage_%03d.input", stage);
        words.insert(words.end(), {"--out", (std::filesystem::path(options.out) / name).string()});
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ) != 0) {
        pid = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    child->stage = stage;
    child->output = pipeEnds[0];
    return pid;
}

std::string readAll(int descriptor)
{
    std::string text;
    char buffer[256];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof(buffer))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(descriptor);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

struct AreaFigures {
    int stages = 0;
    int done = 0;
    int solved = 0;
    long tries = 0;
    double cpu = 0.0;
};

int areaOf(int stage)
{
    return LevelManager::convertToStageInformationFromNumber(stage).area + 1;
}

int solveInChildren(const SolverOptions& options)
{
    if (!options.out.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(options.out, failed);
        if (failed) {
            std::fprintf(stderr, "plinkora_stage_solver: cannot make the folder %s\n", options.out.c_str());
            return 1;
        }
    }
    const unsigned int cores = std::thread::hardware_concurrency();
    const std::size_t jobs = options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : (cores > 0 ? cores : 1);
    std::map<int, AreaFigures> areas;
    for (int stage : options.stages) {
        ++areas[areaOf(stage)].stages;
    }
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    AreaFigures total;
    while (next < options.stages.size() || !running.empty()) {
        while (next < options.stages.size() && running.size() < jobs) {
            Child child;
            const pid_t pid = startChild(options, options.stages[next], &child);
            if (pid == 0) {
                std::fprintf(stderr, "plinkora_stage_solver: cannot start the solver of stage %d\n", child.stage);
                return 1;
            }
            running.emplace(pid, child);
            ++next;
        }
        // Children write one short line at their end: reading it first cannot block a child.
        int status = 0;
        rusage usage {};
        const pid_t ended = wait4(-1, &status, 0, &usage);
        auto found = running.find(ended);
        if (found == running.end()) {
            continue;
        }
        const Child child = found->second;
        running.erase(found);
        const std::string line = readAll(child.output);
        const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        AreaFigures& area = areas[areaOf(child.stage)];
        ++area.done;
        area.cpu += cpu;
        int tries = 0;
        const bool solved = line.rfind("solved ", 0) == 0;
        const std::size_t triesAt = line.find(" tries ");
        if (triesAt != std::string::npos) {
            tries = std::atoi(line.c_str() + triesAt + 7);
        }
        area.solved += solved ? 1 : 0;
        area.tries += tries;
        if (line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("unsolved %d (the solver ended with status %d)\n", child.stage, status);
        } else {
            std::printf("%s\n", line.c_str());
        }
        if (area.done == area.stages) {
            const int number = areaOf(child.stage);
            std::printf("area %d: solved %d of %d, mean tries %.1f, cpu %.1f s\n", number, area.solved, area.stages,
                        area.done > 0 ? static_cast<double>(area.tries) / area.done : 0.0, area.cpu);
            total.stages += area.stages;
            total.solved += area.solved;
            total.tries += area.tries;
            total.cpu += area.cpu;
        }
        std::fflush(stdout);
    }
    std::printf("all: solved %d of %d, mean tries %.1f, cpu %.1f s\n", total.solved, total.stages,
                total.stages > 0 ? static_cast<double>(total.tries) / total.stages : 0.0, total.cpu);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    SolverOptions options;
    std::string error;
    if (!SolverOptions::parse(argc, argv, &options, &error)) {
        std::fprintf(stderr, "plinkora_stage_solver: %s\n%s", error.c_str(), SolverOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(SolverOptions::usage(), stdout);
        return 0;
    }
    return options.byArea ? solveInChildren(options) : solveHere(options);
}
