// plinkora_stage_solver: searches strokes that clear story stages and writes each found
// solution as an input script. A stage's search runs in rounds, each in a fresh child
// process of this program; several stages are solved by child processes at once, as many as
// --jobs gives.
#include "tools/stage_solver/HeadlessStageWorld.h"
#include "tools/stage_solver/NearMisses.h"
#include "tools/stage_solver/SolverOptions.h"
#include "tools/stage_solver/StageSolver.h"

#include "game/area/LevelManager.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Handed to posix_spawn so that a child runs with the same environment as this process.
extern char** environ;

namespace {

// A child process of this program, its one line of output read through a pipe.
struct Child {
    // Stays 0 until the child has started, which is how callers tell a failed start.
    pid_t pid = 0;
    int stage = 0;
    // The read end of the child's pipe. The holder of the Child must pass it to readLine, which
    // closes it.
    int output = -1;
};

// The child, with a null pid when it could not start.
Child startChild(std::vector<std::string> words, int stage)
{
    Child child;
    child.stage = stage;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return child;
    }
    // The first word is the program name by convention, so the real options begin at the second.
    // It goes in before the pointers below are taken, since inserting moves the strings they point
    // into.
    words.insert(words.begin(), "/proc/self/exe");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes into the pipe. Standard error stays shared, so a child's error
    // messages appear directly among those of this process.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // /proc/self/exe names the running program itself, so the start depends neither on the working
    // directory nor on how the program was called.
    if (posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ) != 0) {
        child.pid = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end: a read reports the end of the data only once no
    // process holds the pipe open for writing, and readLine would otherwise wait forever. Closing
    // it here also keeps it from being inherited by children started later.
    close(pipeEnds[1]);
    child.output = pipeEnds[0];
    return child;
}

std::string readLine(int descriptor)
{
    std::string text;
    char buffer[256];
    // Reads up to the end of the pipe, not to the first line break, so when the writer is still
    // running this blocks until it closes its output.
    for (ssize_t count; (count = read(descriptor, buffer, sizeof(buffer))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(descriptor);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

double cpuSeconds(const rusage& usage)
{
    // User and system time together. The microseconds are added before dividing, so their sum may
    // pass a full second: 1 s 600000 us and 0 s 700000 us give 1 + 1.3 = 2.3.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A stage's line: "solved N tries T family F" or "unsolved N tries T".
struct StageLine {
    bool solved = false;
    int tries = 0;
    std::string family;

    static StageLine read(const std::string& line)
    {
        StageLine read;
        // Matches at position 0 only, so "unsolved 12" is not taken for solved. An empty text, as
        // a failed child leaves, reads as unsolved with 0 tries.
        read.solved = line.rfind("solved ", 0) == 0;
        const std::size_t tries = line.find(" tries ");
        if (tries != std::string::npos) {
            read.tries = std::atoi(line.c_str() + tries + 7);
        }
        const std::size_t family = line.find(" family ");
        if (family != std::string::npos) {
            // The name ends at the next space or at the end of the line. In "solved 12 tries 340
            // family ramp cpu 5.0 s" the word " family " is found at 19, the name starts at 27 and
            // the next space is at 31, so 31 - 19 - 8 = 4 characters are taken. Without a later
            // space the count becomes huge and substr cuts it to what is left.
            read.family = line.substr(family + 8, line.find(' ', family + 8) - family - 8);
        }
        return read;
    }

    std::string text(int stage) const
    {
        return (solved ? "solved " : "unsolved ") + std::to_string(stage) + " tries " + std::to_string(tries) +
            (solved ? " family " + family : "");
    }
};

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A failed open also leaves the stream in a failed state, so this one test covers both opening
    // and writing.
    if (!file) {
        std::fprintf(stderr, "plinkora_stage_solver: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// One round in this process, its near misses read from the file and written back; a missing
// file holds none.
int playRound(const SolverOptions& options)
{
    std::string error;
    std::unique_ptr<HeadlessStageWorld> world = HeadlessStageWorld::create(&error);
    if (world == nullptr) {
        std::fprintf(stderr, "plinkora_stage_solver: %s\n", error.c_str());
        return 1;
    }
    NearMisses misses(StageSolver::NEAR_MISSES_KEPT);
    if (!options.nearMisses.empty()) {
        std::ifstream file(options.nearMisses, std::ios::binary);
        misses.read(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }
    const int stage = options.stages.front();
    const StageSolver::Answer answer = StageSolver::solve(stage, options.seconds, options.seed, options.round, &misses);
    // The script is written only for a solved stage, while the near misses below are written
    // either way. The result line comes after both, so a reader of that line can count on the
    // files being there.
    if (answer.solved && !options.out.empty() && !writeFile(options.out, answer.script)) {
        return 1;
    }
    if (!options.nearMisses.empty() && !writeFile(options.nearMisses, misses.text())) {
        return 1;
    }
    StageLine line {answer.solved, answer.tries, answer.family};
    std::printf("%s\n", line.text(stage).c_str());
    // An unsolved stage is still a successful run: the printed line carries the result, and the
    // exit code reports only failures of the round itself.
    return 0;
}

// The stage's rounds one after another, until one solves it or the CPU budget is used; each
// round hands its near misses on to the next through the file.
int solveInRounds(const SolverOptions& options, const std::string& nearMisses)
{
    const int stage = options.stages.front();
    StageLine total;
    double used = 0.0;
    // The budget is checked between rounds, so the time used can end above it when the last round
    // runs over.
    for (int round = 0; !total.solved && used < options.seconds; ++round) {
        // Each round gets only what is left: with 60 s given and 25.5 s used, the next one is
        // passed 34.500000. The seed stays the same and the round number changes.
        std::vector<std::string> words {"--stage", std::to_string(stage), "--round", std::to_string(round),
                                        "--seconds", std::to_string(options.seconds - used),
                                        "--seed", std::to_string(options.seed), "--near-misses", nearMisses};
        if (!options.out.empty()) {
            words.insert(words.end(), {"--out", options.out});
        }
        const Child child = startChild(words, stage);
        if (child.pid == 0) {
            std::fprintf(stderr, "plinkora_stage_solver: cannot start round %d of stage %d\n", round, stage);
            return 1;
        }
        // The output is read before the wait; the read ends when the round closes its pipe,
        // normally by exiting, and the wait then collects its status and CPU time.
        const std::string text = readLine(child.output);
        int status = 0;
        rusage usage {};
        wait4(child.pid, &status, 0, &usage);
        used += cpuSeconds(usage);
        // A round that fails ends the whole stage without a result line, so solveStages finds an
        // empty text and a nonzero exit code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "plinkora_stage_solver: round %d of stage %d ended with status %d\n", round, stage,
                         status);
            return 1;
        }
        const StageLine line = StageLine::read(text);
        total.solved = line.solved;
        total.tries += line.tries;
        total.family = line.family;
    }
    std::printf("%s cpu %.1f s\n", total.text(stage).c_str(), used);
    return 0;
}

// The stage's rounds with a near misses file of this process, which starts empty and is
// removed at the end.
int solveStage(const SolverOptions& options)
{
    // The process id in the name keeps stage solvers that run at the same time from sharing a
    // file.
    const std::filesystem::path nearMisses =
        std::filesystem::temp_directory_path() / ("plinkora_stage_solver_" + std::to_string(getpid()) + ".misses");
    std::error_code ignored;
    // A file left by an earlier process with the same id would feed its near misses into this
    // stage. The error code overload keeps a failed removal from throwing.
    std::filesystem::remove(nearMisses, ignored);
    const int status = solveInRounds(options, nearMisses.string());
    std::filesystem::remove(nearMisses, ignored);
    return status;
}

struct AreaFigures {
    // Counted in full before the first child starts, while done grows as children end; the two
    // being equal means the area is complete.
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

void printFigures(const std::string& name, const AreaFigures& figures)
{
    // The mean is taken over all the stages, unsolved ones included: 100 tries over 4 stages give
    // 25.0 even if only 2 were solved.
    std::printf("%s: solved %d of %d, mean tries %.1f, cpu %.1f s\n", name.c_str(), figures.solved, figures.stages,
                figures.stages > 0 ? static_cast<double>(figures.tries) / figures.stages : 0.0, figures.cpu);
}

int solveStages(const SolverOptions& options)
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
    // hardware_concurrency may return 0 when the number is not known; one job is then used, as
    // with zero jobs the loop below would never start a child.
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
            const int stage = options.stages[next++];
            // Every stage gets the full CPU budget and the same seed. No round number is passed,
            // so the child runs the stage's rounds itself through solveStage.
            std::vector<std::string> words {"--stage", std::to_string(stage), "--seconds",
                                            std::to_string(options.seconds), "--seed", std::to_string(options.seed)};
            if (!options.out.empty()) {
                char name[32];
                std::snprintf(name, sizeof(name), "stage_%03d.input", stage);
                words.insert(words.end(), {"--out", (std::filesystem::path(options.out) / name).string()});
            }
            const Child child = startChild(words, stage);
            if (child.pid == 0) {
                std::fprintf(stderr, "plinkora_stage_solver: cannot start the solver of stage %d\n", stage);
                return 1;
            }
            running.emplace(child.pid, child);
        }
        // A stage's child writes one short line as it ends: reading it cannot hold the child.
        int status = 0;
        rusage usage {};
        // Waits for whichever child ends first, so a slow stage does not keep the other slots
        // empty. On Linux the usage includes descendants the child has waited for, which brings in
        // the CPU time of its rounds.
        const pid_t ended = wait4(-1, &status, 0, &usage);
        auto found = running.find(ended);
        if (found == running.end()) {
            continue;
        }
        const Child child = found->second;
        running.erase(found);
        const std::string text = readLine(child.output);
        const StageLine line = StageLine::read(text);
        AreaFigures& area = areas[areaOf(child.stage)];
        // Failed children count as done too; otherwise their area would never reach its total and
        // its figures would not be printed.
        ++area.done;
        area.cpu += cpuSeconds(usage);
        area.solved += line.solved ? 1 : 0;
        area.tries += line.tries;
        if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // This is the raw wait status, not the exit code: an exit code of 1 shows as 256, and
            // an end by signal 9 as 9.
            std::printf("unsolved %d (its solver ended with status %d)\n", child.stage, status);
        } else {
            std::printf("%s\n", text.c_str());
        }
        // True once for each area, at its last stage, so areas print in the order they finish and
        // each enters the total once.
        if (area.done == area.stages) {
            printFigures("area " + std::to_string(areaOf(child.stage)), area);
            total.stages += area.stages;
            total.solved += area.solved;
            total.tries += area.tries;
            total.cpu += area.cpu;
        }
        // Output to a file or pipe is held back in a buffer; flushing shows each stage's result as
        // soon as it is known.
        std::fflush(stdout);
    }
    printFigures("all", total);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // As in the game: large blocks go back to the system when freed.
    constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
    // Setting the threshold also stops glibc from raising it by itself as large blocks are freed.
    // The child processes pass through here too, so it holds for the rounds as well.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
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
    // Round 0 counts as a round, so only a negative number leads on to the modes that start child
    // processes. Testing this first keeps a round's process from starting rounds of its own.
    if (options.round >= 0) {
        return playRound(options);
    }
    return options.byArea ? solveStages(options) : solveStage(options);
}
