#pragma once

#include "tools/stage_solver/FingerStroke.h"

#include <cstddef>
#include <string>
#include <vector>

// The tries of a stage's search that came nearest to a clear, best first: their strokes, the
// name of the family they came from, the least gap between the balls over their play and
// their lineage, the drawn try they were changed from. One miss a lineage is kept, so that
// the misses stay apart. They go from one round of the search to the next as lines of text.
class NearMisses {
public:
    struct Miss {
        float gap = 0.0f;
        unsigned int lineage = 0;
        std::string family;
        std::vector<FingerStroke> strokes;
    };

    explicit NearMisses(std::size_t kept) : _kept(kept) {}

    // Keeps the miss in its lineage's place when it came nearer than that, else when it came
    // nearer than the farthest kept one or fewer are kept, and no kept one came exactly as
    // near: most often the same play again.
    void offer(Miss miss);
    const std::vector<Miss>& best() const { return _best; }

    // One line a miss: "gap lineage family strokes", then each stroke's "startFrame points x y ...".
    std::string text() const;
    // The misses of the text offered in turn; a malformed line is left out.
    void read(const std::string& text);

private:
    std::size_t _kept;
    std::vector<Miss> _best;
};
