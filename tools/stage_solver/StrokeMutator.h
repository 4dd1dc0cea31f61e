#pragma once

#include "tools/stage_solver/FingerStroke.h"
#include "tools/stage_solver/StageLayout.h"

#include <random>
#include <vector>

// Small seeded changes to the strokes of a try that came near a clear: one drawn stroke
// moved, stretched or turned as a whole, a few of its waypoints moved, a waypoint added or
// dropped, its direction reversed, or its start shifted. A tap stays as it is. The changed
// stroke stays within the drawable span with no more of its finger's points in no-draw
// areas than before, and every stroke still starts after the one before has ended.
class StrokeMutator {
public:
    StrokeMutator(StageLayout layout, unsigned int seed);

    // The strokes must be in the order they are drawn; none changes when none is drawn.
    std::vector<FingerStroke> mutated(std::vector<FingerStroke> strokes);

private:
    enum class PathChange { MOVE, STRETCH, TURN, NUDGE, ADD_POINT, DROP_POINT, REVERSE };
    static constexpr std::size_t PATH_CHANGES = 7;

    float uniform(float low, float high);
    std::size_t index(std::size_t count);
    std::vector<platform::Vec2> changedPath(std::vector<platform::Vec2> path, PathChange kind);
    std::size_t undrawablePoints(const FingerStroke& stroke) const;

    StageLayout _layout;
    std::mt19937 _random;
};
