#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

class StoryPlayThroughLiftsTest : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(StoryPlayThroughLiftsTest, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

// The line falls on the blue ball and rolls it off its ledge onto the staircase of lifts,
// which hand it down to the pink one; the ride takes a few runs of the lifts.
const Solution SOLUTIONS[] = {
    {{25, 2}, {{90, 470}, {100, 520}, {200, 600}}, 2 * PLAY_FRAMES},
};

INSTANTIATE_TEST_SUITE_P(AreasTwentyThreeToTwentySeven, StoryPlayThroughLiftsTest, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
