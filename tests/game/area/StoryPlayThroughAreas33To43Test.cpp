#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

class StoryPlayThroughAreas33To43Test : public StoryPlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(StoryPlayThroughAreas33To43Test, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

const Solution SOLUTIONS[] = {
    // A V laid on the fading floor catches both falling balls and rolls them together at its
    // foot before the floor is gone.
    {{35, 0}, {{290, 300}, {568, 75}, {846, 300}}},
};

INSTANTIATE_TEST_SUITE_P(AreasThirtyThreeToFortyThree, StoryPlayThroughAreas33To43Test,
                         ::testing::ValuesIn(SOLUTIONS), solutionName);

} // namespace
