#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

class StoryPlayThroughTest : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(StoryPlayThroughTest, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

// Each line catches the falling balls and rolls them together, props a slope that leads
// one ball down to the other, or falls and knocks a resting ball over.
const Solution SOLUTIONS[] = {
    {{0, 0}, curve({250, 250}, {415, 125}, {700, 125}, {870, 250})},
    {{0, 1}, {{200, 90}, {200, 315}, {600, 90}, {230, 90}}},
    {{0, 3}, {{155, 71}, {155, 381}, {622, 271}}},
    {{1, 0}, {{200, 300}, {470, 262}, {1100, 262}}},
    {{2, 0}, curve({230, 370}, {320, 385}, {390, 420}, {430, 470})},
    {{2, 5}, {{30, 70}, {110, 390}, {570, 250}}},
    // Stage 155: from under the falling blue ball over the first post and under the second
    // down to the corner ramp; blue rolls down the line, pink down the ramp onto its lower
    // end, and they meet in the fold.
    {{12, 10}, {{90, 330}, {300, 285}, {530, 125}, {640, 142}}},
};

INSTANTIATE_TEST_SUITE_P(StoryAreas, StoryPlayThroughTest, ::testing::ValuesIn(SOLUTIONS), solutionName);

} // namespace
