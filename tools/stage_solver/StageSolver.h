#pragma once

#include "tools/stage_solver/NearMisses.h"

#include <cstddef>
#include <string>

// Searches strokes that clear one story stage, a fresh play of the stage for every try,
// until one clears twice in a row, the tries of one round are played or the process has
// used the CPU budget. Each round searches strokes of its own: the first round's are all
// drawn at random, later rounds change the near misses of the rounds before in every other
// try. Every try is offered to the near misses, a changed one in its near miss's lineage.
class StageSolver {
public:
    struct Answer {
        bool solved = false;
        int tries = 0;
        // The clearing stroke's kind and its input script, when solved.
        std::string family;
        std::string script;
    };

    // The stage must exist; the world of the process must be set up.
    static Answer solve(int stageNumber, double cpuSeconds, unsigned int seed, int round, NearMisses* misses);

    // A round's tries: the plays' freed GL memory stays with the driver until the process ends.
    static constexpr int TRIES_PER_ROUND = 150;
    static constexpr std::size_t NEAR_MISSES_KEPT = 6;
    // A try changed from a near miss is named by the miss's family after this.
    static constexpr const char* GUIDED = "guided-";
};
