#pragma once

#include <string>
#include <vector>

// The solver's command line:
//   --stage N | --area A | --all   which story stages (numbers from 1, areas from 1);
//                                  --stage again for several stages
//   --seconds S                    CPU seconds a stage may use (default 150)
//   --out PATH                     with --stage the solution's file, else a folder of them
//   --jobs J                       stages solved at once (default: every core)
//   --seed K                       the search's seed (default 1)
//   --round R                      one round of a stage's search in this process, as the
//                                  solver runs them (each round in a fresh process)
//   --near-misses PATH             with --round: the near misses of the rounds before, read
//                                  before the round and written after it
struct SolverOptions {
    std::vector<int> stages;
    // Whether the stages were several, by area or all, so that the run reports by area.
    bool byArea = false;
    double seconds = 150.0;
    std::string out;
    int jobs = 0;
    unsigned int seed = 1;
    // The round this process plays, or none: then it runs the rounds as child processes.
    int round = -1;
    std::string nearMisses;
    bool help = false;

    static const char* usage();
    // False with the reason in error, for a bad option or a stage or area that does not exist.
    static bool parse(int argc, const char* const* argv, SolverOptions* options, std::string* error);
};
