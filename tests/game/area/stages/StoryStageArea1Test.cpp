#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

// Each line catches the falling balls and rolls them together, props a slope that leads
// one ball down to the other, or falls and knocks a resting ball over.
const Solution SOLUTIONS[] = {
    {{0, 0}, curve({250, 250}, {415, 125}, {700, 125}, {870, 250})},
    {{0, 1}, {{200, 90}, {200, 315}, {600, 90}, {230, 90}}},
    {{0, 3}, {{155, 71}, {155, 381}, {622, 271}}},
};

INSTANTIATE_TEST_SUITE_P(StoryAreas, StoryPlayThroughTest, ::testing::ValuesIn(SOLUTIONS), solutionName);

} // namespace
