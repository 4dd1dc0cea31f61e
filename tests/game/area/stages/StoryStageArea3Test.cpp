#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

// Each line catches the falling balls and rolls them together, props a slope that leads
// one ball down to the other, or falls and knocks a resting ball over.
const Solution SOLUTIONS[] = {
    {{2, 0}, curve({230, 370}, {320, 385}, {390, 420}, {430, 470})},
    {{2, 5}, {{30, 70}, {110, 390}, {570, 250}}},
};

INSTANTIATE_TEST_SUITE_P(StoryAreas, StoryPlayThroughTest, ::testing::ValuesIn(SOLUTIONS), solutionName);

} // namespace
