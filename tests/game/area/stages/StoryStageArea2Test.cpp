#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

// Each line catches the falling balls and rolls them together, props a slope that leads
// one ball down to the other, or falls and knocks a resting ball over.
const Solution SOLUTIONS[] = {
    {{1, 0}, {{200, 300}, {470, 262}, {1100, 262}}},
};

INSTANTIATE_TEST_SUITE_P(StoryAreas, StoryPlayThroughTest, ::testing::ValuesIn(SOLUTIONS), solutionName);

} // namespace
