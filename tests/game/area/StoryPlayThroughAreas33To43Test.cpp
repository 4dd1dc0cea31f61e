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
    // A rod dropped on the pink ball rolls it off its box; a second one rolls the blue ball
    // off the fading column a moment later, and the pink ball catches it in the fall.
    {{35, 1}, {{585, 540}, {700, 620}}, PLAY_FRAMES, {{15, {{585, 326}, {700, 406}}}}},
    // A ramp over each gap beside the fading block holds the ball on its belt; once the
    // block is gone both belts throw their balls together over the gap.
    {{41, 5}, {{295, 261}, {424, 432}, {489, 445}}, PLAY_FRAMES, {{0, {{838, 257}, {714, 444}, {654, 441}}}}},
};

INSTANTIATE_TEST_SUITE_P(AreasThirtyThreeToFortyThree, StoryPlayThroughAreas33To43Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
