// What areas 19 to 22 share beyond their stage lines: the boards' moments and the frames that wait for the start.
#include "tests/game/area/StoryStageLines.h"

#include "game/system/object/RotateFloor.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA_19 = 18;
constexpr int AREA_20 = 19;
constexpr int AREA_21 = 20;
constexpr int AREA_22 = 21;

class StoryStageAreas19To22Test : public StoryStageFixture {};

// The boards' moments of inertia in adding order; a board given none keeps the floor's own.
TEST_F(StoryStageAreas19To22Test, BoardsTurnWithTheirMoments)
{
    struct Case {
        int area;
        int index;
        std::vector<float> moments;
    };
    const std::vector<Case> cases {
        {AREA_20, 0, {1e7f, 1e7f, 1e7f}},
        {AREA_20, 1, {1e8f, 1e7f, 1e7f, 1e8f}},
        {AREA_20, 2, {1e7f}},
        {AREA_20, 3, {1e7f}},
        {AREA_20, 4, {1e7f, 1e7f}},
        {AREA_20, 5, {1e8f}},
        {AREA_22, 1, {1e8f}},
        {AREA_22, 7, {1e8f}},
        {AREA_22, 8, {1e8f}},
        {AREA_22, 9, {1e7f}},
        {AREA_22, 10, {1e7f}},
        {AREA_22, 11, {1e8f}},
    };
    for (const Case& expected : cases) {
        Level* level = AreaSelector::getStageInArea({expected.area, expected.index});
        ASSERT_NE(level, nullptr) << stageName(expected.area, expected.index);
        std::vector<float> moments;
        for (RotateFloor* floor : childrenOf<RotateFloor>(level)) {
            moments.push_back(floor->getBoardHolder()->getPhysicsBody()->getMoment());
        }
        EXPECT_EQ(moments, expected.moments) << stageName(expected.area, expected.index);
    }
}

// Frames, sticks and discs stand still while the player draws the first line and fall once
// the stage starts (objects counted among the solid ones in drawing order).
TEST_F(StoryStageAreas19To22Test, MovablePiecesWaitForTheStart)
{
    expectObjectsMove(AREA_19,
                      {{0, 0, false},
                       {2, 0, false},
                       {3, 0, false},
                       {4, 1, false},
                       {5, 3, false},
                       {9, 0, false},
                       {10, 1, false},
                       {10, 5, false}});
    expectObjectsMove(AREA_20, {{6, 0, false}, {7, 1, false}, {8, 0, false}});
    expectObjectsMove(AREA_21, {{0, 1, false}, {0, 17, false}, {2, 5, false}, {3, 1, false}, {4, 1, false}});
    expectObjectsMove(AREA_22, {{10, 3, false}});
}

} // namespace
