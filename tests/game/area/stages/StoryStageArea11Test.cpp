/*
 * Compares the twelve stages of one story area with a hand-written table, then looks into the
 * parts that the table marks without detail. Those are the walls grouped under one node, the links
 * from a switch to its lasers and the opacity of the no-draw areas. The tests build their stages
 * anew through AreaSelector and pick objects out of the level by type, so they rely on the order
 * in which children were added.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

// Areas count from zero, so 10 selects the eleventh.
constexpr int AREA = 10;

// Entries stand in stage order, and their second number is the stage index that the later tests
// refer to. Like the local sixth, the table is worked out from the 1136 by 640 screen.
const std::vector<StageLines>& area11Lines()
{
    // A sixth of the width is about 189.33, so the balls at one and five sixths mirror each other
    // about the middle. For the bar of stage 3, the reported height of 41 puts its top at 213.33 +
    // 20.5 = 233.83; the area above is 640 - 233.83 = 406.17 high, with its centre at 436.92.
    const float sixth = 1136.0f / 6.0f;
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {568, 462},
         {568, 82},
         {box(334, 420, 668, 40), box(150, 220, 300, 40), box(852, 220, 568, 40), box(802, 30, 668, 60),
          laser(454, 220, 268), switchAt(150, 250), wallNode()}},
        {AREA,
         1,
         {268, 460},
         {868, 460},
         {laser(710, 220, 852), box(142, 420, 284, 40), box(142, 220, 284, 40), box(568, 20, 284, 40),
          box(994, 20, 284, 40), switchAt(142, 250), floorWall(), noDraw(568, 320, 200, 640)}},
        {AREA,
         2,
         {113.6f, 260},
         {1022.4f, 260},
         {box(117, 220, 234, 40), box(568, 220, 234, 40), box(1019, 220, 234, 40), box(142, 30, 284, 60),
          box(568, 30, 284, 60), box(994, 30, 284, 60), laser(340, 220, 212), laser(796, 220, 212),
          switchAt(568, 250)}},
        // The area above the bar follows the bar's reported size, 569 x 41.
        {AREA,
         3,
         {184, 640.0f / 3 + 100},
         {568, 640.0f / 3 + 40},
         {box(568, 640.0f / 3, 568, 40), noDraw(568, 436.9167f, 369, 406.1667f)}},
        {AREA,
         4,
         {468, 640.0f / 3 + 30},
         {668, 640.0f / 3 + 30},
         {noDraw(568, 320, THIRD - 100, 640), box(568, 1280.0f / 3, THIRD + 100, 40),
          box(568, 640.0f / 3, THIRD - 100, 40)}},
        {AREA,
         5,
         {150, 380},
         {986, 380},
         {withOpacity(noDraw(568, 320, 312, 640), 120), box(156, 288, 200, 40), box(980, 288, 200, 40)}},
        {AREA, 6, {sixth, 200}, {5 * sixth, 200}, {floorWall(), box(THIRD, 0, 80, 500), box(2 * THIRD, 0, 80, 500)}},
        {AREA,
         7,
         {sixth, 200},
         {5 * sixth, 80},
         {floorWall(), box(2 * THIRD, 640, 80, 400), box(2 * THIRD, 0, 80, 700)}},
        {AREA, 8, {568, 480}, {568, 280}, {box(568, 20, 300, 40), box(568, 340, 300, 40), box(438, 180, 40, 320)}},
        {AREA,
         9,
         {284, 360},
         {852, 360},
         {box(137, 340, 40, 128), box(284, 256, 334, 40), box(431, 340, 40, 128), box(705, 340, 40, 128),
          box(852, 256, 334, 40), box(999, 340, 40, 128)}},
        {AREA,
         10,
         {THIRD, 160},
         {618, 448},
         {box(568, 531.2f, 284, 40), box(689.6f, 432.4f, 40, 160), box(624.8f, 372.8f, 100, 40),
          noDraw(568, 452, 284, 202), wallNode()}},
        {AREA, 11, {468, 370}, {668, 370}, {floorWall(), box(568, 240, 60, 400), box(568, 240, 520, 60)}},
    };
    return lines;
}

class StoryStageArea11Test : public StoryStageFixture {};

TEST_F(StoryStageArea11Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area11Lines());
}

// The walls held together in one node, by their centres in adding order.
TEST_F(StoryStageArea11Test, WallNodesHoldTheirSides)
{
    // The side walls sit 15 in from either edge, at 15 and 1136 - 15 = 1121. Stage 10 has no top
    // wall and makes its right side first, so its list is shorter and starts differently.
    const std::vector<std::pair<int, std::vector<Vec2>>> cases {
        {0, {{15, 320}, {1121, 320}, {568, 625}, {568, 30}}},
        {10, {{1121, 320}, {15, 320}, {568, 30}}},
    };
    for (const auto& [index, centres] : cases) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        std::vector<Vec2> walls;
        for (Node* child : level->getChildren()) {
            // The grouping node is known by its shape: it has children, no physics body of its
            // own, and a Box as its first child. The emptiness test has to come first, because
            // front needs at least one child.
            const bool holdsWalls = !child->getChildren().empty() && child->getPhysicsBody() == nullptr &&
                dynamic_cast<Box*>(child->getChildren().front()) != nullptr;
            if (holdsWalls) {
                for (Node* wall : child->getChildren()) {
                    walls.push_back(wall->getPosition());
                }
            }
        }
        // The lists must agree in length and order. A stage where no grouping node was found
        // leaves an empty list and fails here.
        EXPECT_EQ(walls, centres) << index;
    }
}

// Each switch removes every laser of its stage, linked in the order they were made.
TEST_F(StoryStageArea11Test, SwitchesAreLinkedToEveryLaserOfTheirStage)
{
    // These are the stages with lasers in the table: one each in 0 and 1, and two in 2.
    for (int index : {0, 1, 2}) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        const std::vector<Switch*> switches = childrenOf<Switch>(level);
        // This stops the test before front is called on a list that might be empty.
        ASSERT_EQ(switches.size(), 1u) << index;
        const platform::Vector<Laser*>& linked = switches.front()->getLasers();
        // The linked lasers are copied into a standard vector so the two lists can be compared
        // pointer by pointer: the switch must hold the very lasers of this level, not equal ones.
        EXPECT_EQ(std::vector<Laser*>(linked.begin(), linked.end()), childrenOf<Laser>(level)) << index;
        EXPECT_FALSE(switches.front()->getPhysicsBody()->isDynamic()) << index;
    }
}

TEST_F(StoryStageArea11Test, OnlyTheHalfSeenBandIsDrawnFaint)
{
    for (int index = 0; index < AreaSelector::getStageNumInArea(AREA); ++index) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        // Stages without such an area, such as 0 and 2, pass through this loop with nothing to
        // check.
        for (CantTouchArea* area : childrenOf<CantTouchArea>(level)) {
            // The 120 repeats the withOpacity value of stage 5 in the table, so a change to the
            // band's opacity has to be made in both places.
            EXPECT_EQ(area->getOpacity(), index == 5 ? 120 : 255) << index;
        }
    }
}

} // namespace
