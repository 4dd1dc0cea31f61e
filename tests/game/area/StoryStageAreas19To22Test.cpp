// What areas 19 to 22 share beyond their stage lines: the bare indices, fresh levels on every
// call, the areas' setObject greys, the boards' moments and the frames that wait for the start.
#include "tests/game/area/StoryStageLines.h"

#include "game/area/Area19.h"
#include "game/area/Area20.h"
#include "game/area/Area22.h"
#include "game/area/StageBuilder.h"
#include "game/system/PrimitiveFactory.h"
#include "game/system/RotateFloor.h"
#include "game/system/UnitSprite.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA_19 = 18;
constexpr int AREA_20 = 19;
constexpr int AREA_21 = 20;
constexpr int AREA_22 = 21;

class StoryStageAreas19To22Test : public StoryStageFixture {};

TEST_F(StoryStageAreas19To22Test, IndexesOutsideTheAreasBuildNothing)
{
    for (int area : {AREA_19, AREA_20, AREA_21, AREA_22}) {
        EXPECT_EQ(AreaSelector::getStageNumInArea(area), 12) << area;
        for (int index : {-1, 12}) {
            EXPECT_EQ(AreaSelector::getStageInArea({area, index}), nullptr) << area << "/" << index;
        }
    }
}

// Two calls give two levels holding equal objects, none of them shared.
TEST_F(StoryStageAreas19To22Test, EveryCallBuildsAFreshEqualLevel)
{
    for (int area : {AREA_19, AREA_20, AREA_21, AREA_22}) {
        for (int index = 0; index < 12; ++index) {
            Level* first = AreaSelector::getStageInArea({area, index});
            Level* second = AreaSelector::getStageInArea({area, index});
            ASSERT_NE(first, nullptr) << area << "/" << index;
            ASSERT_NE(second, nullptr) << area << "/" << index;
            EXPECT_NE(first, second);
            const std::vector<Node*> firstChildren = stageChildren(first);
            const std::vector<Node*> secondChildren = stageChildren(second);
            ASSERT_EQ(firstChildren.size(), secondChildren.size()) << area << "/" << index;
            for (std::size_t i = 0; i < firstChildren.size(); ++i) {
                EXPECT_NE(firstChildren[i], secondChildren[i]);
                EXPECT_EQ(classOf(firstChildren[i]), classOf(secondChildren[i]));
                expectNear(firstChildren[i]->getPosition(), secondChildren[i]->getPosition(),
                           stageName(area, index) + " child " + std::to_string(i));
            }
        }
    }
}

TEST_F(StoryStageAreas19To22Test, SetObjectTintsInTheAreaGreyAndFixesTheBody)
{
    using SetObject = platform::Node* (*)(platform::Node*, const Vec2&);
    const std::vector<std::pair<SetObject, platform::Color3B>> cases{
        {Area19::setObject, {168, 168, 168}},
        {Area20::setObject, {149, 149, 149}},
        {Area22::setObject, {149, 149, 149}},
    };
    for (const auto& [setObject, grey] : cases) {
        platform::Node* circle = PrimitiveFactory::createCircle(StageBuilder::MOVABLE_GREY);
        ASSERT_NE(circle, nullptr);
        ASSERT_TRUE(circle->getPhysicsBody()->isDynamic());
        EXPECT_EQ(setObject(circle, Vec2(10, 20)), circle);
        EXPECT_EQ(circle->getColor(), grey);
        EXPECT_FALSE(circle->getPhysicsBody()->isDynamic());
        expectNear(circle->getPosition(), Vec2(10, 20), "placed");
    }
}

// The boards' moments of inertia in adding order; a board given none keeps the floor's own.
TEST_F(StoryStageAreas19To22Test, BoardsTurnWithTheirMoments)
{
    struct Case {
        int area;
        int index;
        std::vector<float> moments;
    };
    const std::vector<Case> cases{
        {AREA_20, 0, {1e7f, 1e7f, 1e7f}}, {AREA_20, 1, {1e8f, 1e7f, 1e7f, 1e8f}}, {AREA_20, 2, {1e7f}},
        {AREA_20, 3, {1e7f}},             {AREA_20, 4, {1e7f, 1e7f}},             {AREA_20, 5, {1e8f}},
        {AREA_22, 1, {1e8f}},             {AREA_22, 7, {1e8f}},                   {AREA_22, 8, {1e8f}},
        {AREA_22, 9, {1e7f}},             {AREA_22, 10, {1e7f}},                  {AREA_22, 11, {1e8f}},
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
    expectObjectsMove(AREA_19, {{0, 0, false}, {2, 0, false}, {3, 0, false}, {4, 1, false}, {5, 3, false},
                                {9, 0, false}, {10, 1, false}, {10, 5, false}});
    expectObjectsMove(AREA_20, {{6, 0, false}, {7, 1, false}, {8, 0, false}});
    expectObjectsMove(AREA_21, {{0, 1, false}, {0, 17, false}, {2, 5, false}, {3, 1, false}, {4, 1, false}});
    expectObjectsMove(AREA_22, {{10, 3, false}});
}

} // namespace
