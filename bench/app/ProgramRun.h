#pragma once

#include <string>
#include <vector>

// One run of a program as a fresh process to its exit, its standard output thrown away and
// its error output kept.
class ProgramRun {
public:
    // `setting` ("NAME=value"), when given, joins the program's environment in place of any NAME.
    static ProgramRun run(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& setting = "");

    // Empty for a run that exited with 0 and logged no missing shader; else what went wrong.
    std::string failure() const;
    // The largest resident set in kibibytes.
    long peakResidentKib() const { return _peakResidentKib; }
    // User and system time.
    double cpuSeconds() const { return _cpuSeconds; }

private:
    std::string _program;
    int _exitStatus = -1; // -1 when it could not start or was ended by a signal
    long _peakResidentKib = 0;
    double _cpuSeconds = 0.0;
    std::string _errorOutput;
};
