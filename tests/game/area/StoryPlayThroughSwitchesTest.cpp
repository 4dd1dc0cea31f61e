#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

class StoryPlayThroughSwitchesTest : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(StoryPlayThroughSwitchesTest, TheSolutionLinesClearTheStage)
{
    expectSolutionClears(GetParam());
}

// The falling blue ball lands on a lever whose short arm is caught under the switch's cap;
// it rolls down onto the switch, which takes the laser away. Once the switch is gone the
// ball rolls off the shelf, and a ramp hooked round the lower shelf's corner hands it to
// the pink one.
const Solution SOLUTIONS[] = {
    {{29, 5},
     {{430, 428}, {508, 350}, {564, 350}, {510, 351}, {564, 351}},
     PLAY_FRAMES,
     {{200, {{596, 64}, {641, 64}, {641, 128}, {601, 128}, {639, 131}, {760, 300}}}}},
};

INSTANTIATE_TEST_SUITE_P(AreasTwentyEightToThirtyTwo, StoryPlayThroughSwitchesTest, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
