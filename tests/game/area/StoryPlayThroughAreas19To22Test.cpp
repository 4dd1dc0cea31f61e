#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

class StoryPlayThroughAreas19To22Test : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(StoryPlayThroughAreas19To22Test, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

// Stage 222: a bar dropped onto the middle belt holds the pink ball back while the star frame
// carries the blue one down the staircase of belts to it. Stage 263: a bar laid over the
// rotating board catches the balls as they roll off the slope.
const Solution SOLUTIONS[] = {
    {{18, 5}, {{550, 515}, {750, 625}}},
    {{21, 10}, {{762, 361}, {984, 350}}},
};

INSTANTIATE_TEST_SUITE_P(AreasNineteenToTwentyTwo, StoryPlayThroughAreas19To22Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
