// The play-through cases; each area's file under stages/ instantiates them with its stages' solutions.
#include "tests/game/area/StoryPlayThrough.h"

#include <gtest/gtest.h>

using namespace story_play;

namespace {

TEST_P(StoryPlayThroughTest, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

TEST_P(StoryPlayThroughAreas19To22Test, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

TEST_P(StoryPlayThroughLiftsTest, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

TEST_P(StoryPlayThroughSwitchesTest, TheSolutionLinesClearTheStage)
{
    expectSolutionClears(GetParam());
}

TEST_P(StoryPlayThroughAreas33To43Test, TheSolutionLineClearsTheStage)
{
    expectSolutionClears(GetParam());
}

} // namespace
