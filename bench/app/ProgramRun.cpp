/*
 * Runs a program to its end as a child process and keeps its exit status, peak memory, processor
 * time and error output. run builds the argument and environment arrays, spawns the child, waits
 * for it and reads its log back; failure then judges the run by that log and the status. The log
 * is named after the calling process, so runs within one process must not overlap.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

// What the engine logs for a shader file it cannot read.
constexpr const char* MISSING_SHADER = "shader file missing: ";

// Copies the environment with the setting in place of a variable of the same name. The prefix
// keeps the equals sign, so A=1 replaces A=0 but leaves AB=0 alone. The setting must contain an
// equals sign, or the empty prefix would match each variable.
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

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

ProgramRun ProgramRun::run(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& setting)
{
    ProgramRun result;
    result._program = program;
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("plinkora_bench_log_" + std::to_string(::getpid()));
    std::vector<std::string> all {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(all);
    std::vector<std::string> variables = setting.empty() ? std::vector<std::string>() : environmentWith(setting);
    std::vector<char*> envp = pointersTo(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), setting.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage {};
    // wait4 gives the usage of this one child along with its status.
    if (spawned == 0 && wait4(child, &status, 0, &usage) == child) {
        // A child ended by a signal has no exit code and gets -1, which failure reports as not
        // having run to its end.
        result._exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result._peakResidentKib = usage.ru_maxrss;
        result._cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    std::ifstream errors(log);
    result._errorOutput.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    std::filesystem::remove(log);
    return result;
}

std::string ProgramRun::failure() const
{
    // Checked before the status, so a run that logged a missing shader fails even if it exited
    // with 0.
    const std::size_t missing = _errorOutput.find(MISSING_SHADER);
    if (missing != std::string::npos) {
        // If the log ends without a line break, the message runs to the end of the text.
        const std::size_t end = _errorOutput.find('\n', missing);
        return _program + " logged " + _errorOutput.substr(missing, end - missing);
    }
    if (_exitStatus != 0) {
        return _program + (_exitStatus < 0 ? " did not run to its end" : " exited with " + std::to_string(_exitStatus));
    }
    return "";
}
