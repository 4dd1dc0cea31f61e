// Checks over every story area: still until the start, twelve stages, a fresh level on every call.
#include "tests/game/area/StoryStageLines.h"

#include "game/area/AreaSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace story_stage_lines;

namespace {

// Runs three checks for each area number, with the area arriving as the test parameter. Each test
// reads it through GetParam(), asks AreaSelector for stages or hands the area to a shared helper,
// and judges the result. WithParamInterface adds only the parameter, because the fixture already
// brings the gtest base class.
class StoryStageSweepTest : public StoryStageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StoryStageSweepTest, StagesStandStillUntilTheStart)
{
    expectAreaStandsStillUntilTheStart(GetParam());
}

// Twelve stages; an index outside them builds nothing.
TEST_P(StoryStageSweepTest, OnlyTheTwelveIndexesBuild)
{
    const int area = GetParam();
    EXPECT_EQ(AreaSelector::getStageNumInArea(area), 12);
    for (int index : {-1, 12, 100}) {
        EXPECT_EQ(AreaSelector::getStageInArea({area, index}), nullptr) << index;
    }
}

// Two calls give two levels holding equal objects, none of them shared.
TEST_P(StoryStageSweepTest, EveryCallBuildsAFreshEqualLevel)
{
    const int area = GetParam();
    for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
        Level* first = AreaSelector::getStageInArea({area, index});
        Level* second = AreaSelector::getStageInArea({area, index});
        // ASSERT leaves the test at once, so a null level never reaches stageChildren.
        ASSERT_NE(first, nullptr) << index;
        ASSERT_NE(second, nullptr) << index;
        EXPECT_NE(first, second);
        const std::vector<Node*> firstChildren = stageChildren(first);
        const std::vector<Node*> secondChildren = stageChildren(second);
        // Equal sizes keep i valid in both lists. Children are paired by position, so a stage has
        // to add them in the same order on every call.
        ASSERT_EQ(firstChildren.size(), secondChildren.size()) << index;
        for (std::size_t i = 0; i < firstChildren.size(); ++i) {
            const std::string what = stageName(area, index) + " child " + std::to_string(i);
            EXPECT_NE(firstChildren[i], secondChildren[i]) << what;
            EXPECT_EQ(classOf(firstChildren[i]), classOf(secondChildren[i])) << what;
            expectNear(firstChildren[i]->getPosition(), secondChildren[i]->getPosition(), what);
            EXPECT_NEAR(firstChildren[i]->getRotation(), secondChildren[i]->getRotation(), TOLERANCE) << what;
        }
    }
}

// Range excludes its end, so the areas run from 0 to AREA_COUNT - 1. Since it starts at 0, the
// number ending a test's name is its area.
INSTANTIATE_TEST_SUITE_P(EveryArea, StoryStageSweepTest, ::testing::Range(0, AreaSelector::AREA_COUNT));

} // namespace
