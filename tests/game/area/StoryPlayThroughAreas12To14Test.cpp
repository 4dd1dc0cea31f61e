#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

class StoryPlayThroughAreas12To14Test : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(StoryPlayThroughAreas12To14Test, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

// Stage 155: a line from under the falling blue ball over the first post and under the
// second down to the corner ramp; blue rolls down it, pink rolls down the ramp onto its
// lower end, and they meet in the fold.
const Solution SOLUTIONS[] = {
    {{12, 10}, {{90, 330}, {300, 285}, {530, 125}, {640, 142}}},
};

INSTANTIATE_TEST_SUITE_P(AreasTwelveToFourteen, StoryPlayThroughAreas12To14Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
