/*
 * Checks one area's twelve stages against a table of expected shapes, then runs the first stage
 * under physics to see how its tilted boards behave. The second test works in phases on one level:
 * it finds the boards, adds the level to the scene, checks them after one frame and after ten
 * seconds, then drops a weight and checks again. The same lambda does all three checks, told only
 * whether the middle board should have turned.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/RotateFloor.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 19;
// Stage 6 is the one row that names this tint; the movable frames of stages 7 and 8 are listed
// without it.
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

const std::vector<StageLines>& area20Lines()
{
    const float third = 640.0f / 3;
    const float sixth = 1136.0f / 6;
    // Several centres carry a half because they come from a size one larger than the one listed.
    // In stage 5, 1018.5 is 1136 - 235 / 2 for a box listed as 234 wide, and in stage 4, 619.5 is
    // 640 - 41 / 2 for one listed as 40 high.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {66, 202},
         {1070, 202},
         {turned(floorAt(284, 170), -30), turned(floorAt(568, 170), -30), turned(floorAt(852, 170), -30),
          box(66, 170, 150, 20), box(1070, 170, 150, 20)}},
        {AREA, 1, {284, 525}, {852, 205}, {floorAt(274, 160), floorAt(862, 160), floorAt(274, 480), floorAt(862, 480)}},
        {AREA, 2, {2 * THIRD, 500}, {THIRD, third + 45}, {floorAt(568, third), laser(568, third - 50, 1136)}},
        {AREA,
         3,
         {150, 440},
         {936, 385},
         {floorAt(518, 320), box(sixth, 20, THIRD, 40), box(5 * sixth, 340, THIRD, 40),
          noDraw(5 * sixth, 490, THIRD, 300), noDraw(518, 320, 1136.0f / 12, 640)}},
        {AREA,
         4,
         {142, 360},
         {994, 412},
         {floorAt(426, 220), floorAt(710, 320), box(142, 220, 234, 40), box(994, 370, 234, 40),
          noDraw(426, 320, 40, 640), noDraw(710, 320, 40, 640), noDraw(994, 320, 284, 640), leftWall(), rightWall(),
          box(994, 619.5f, 284, 40)}},
        {AREA,
         5,
         {670, 2 * third + 40},
         {994, 60},
         {floorAt(284, 320), box(735.5f, 2 * third, 234, 40), box(1018.5f, 20.5f, 234, 40),
          noDraw(852, 320, 710, 640)}},
        {AREA,
         6,
         {538, 360},
         {598, 360},
         {tinted(
              movable(boldLine({{568, 520}, {568, 320}, {518, 320}, {618, 320}, {568, 320}, {568, 440}, {448, 440},
                                {448, 320}, {368, 320}, {448, 320}, {448, 200}, {568, 200}, {568, 250}, {568, 120},
                                {568, 200}, {688, 200}, {688, 320}, {768, 320}, {688, 320}, {688, 440}, {568, 440}})),
              MOVABLE_BYTES),
          floorWall()}},
        {AREA,
         7,
         {508, 380},
         {628, 260},
         {box(568, 30.5f, 360, 60),
          movable(boldLine({{658, 410},
                            {478, 410},
                            {478, 350},
                            {598, 350},
                            {478, 350},
                            {478, 230},
                            {658, 230},
                            {658, 290},
                            {538, 290},
                            {658, 290},
                            {658, 410}}))}},
        {AREA,
         8,
         {418, 470},
         {718, 470},
         {movable(boldLine({{368, 320}, {568, 520}, {768, 320}})), box(568, 110.5f, 200, 220)}},
        {AREA,
         9,
         {184, 420},
         {952, 80},
         {box(184, 30, 368, 60), box(952, 30, 368, 60), circle(568, 320, 50), noDraw(568, 320, 400, 640)}},
        {AREA,
         10,
         {268, 420},
         {868, 80},
         {box(418, 110, 40, 320), box(418, 530, 40, 320), box(718, 110, 40, 320), box(718, 530, 40, 320),
          noDraw(568, 320, 260, 640), floorWall()}},
        {AREA,
         11,
         {368, 540},
         {768, 540},
         {floorWall(), box(418, 580, 40, 320), box(718, 580, 40, 320), box(296, 420, 284, 40), box(840, 420, 284, 40),
          box(568, 160, 40, 320), noDraw(568, 320, 284, 640)}},
    };
    return lines;
}

class StoryStageArea20Test : public StoryStageFixture {};

TEST_F(StoryStageArea20Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area20Lines());
}

// Stage 229's boards start turned -30 on screen, which is 30 counter-clockwise in the world.
// Pinned at their centres they neither fall nor turn through ten seconds alone; a weight
// dropped on one end turns its board about the same centre.
TEST_F(StoryStageArea20Test, TiltedBoardsTurnAboutFixedCentresWithoutFalling)
{
    Level* level = AreaSelector::getStageInArea({AREA, 0});
    // Both assertions stand before addChild, so when one of them ends the test early the scene has
    // not been touched.
    ASSERT_NE(level, nullptr);
    const std::vector<RotateFloor*> floors = childrenOf<RotateFloor>(level);
    // The check below indexes centres by board number, so the count has to be three before it
    // runs; a fourth board would read past the end.
    ASSERT_EQ(floors.size(), 3u);
    scene->addChild(level);
    // Body angles are in radians and grow counter-clockwise, so the boards should read about
    // 0.5236.
    const float tilt = 30.0f * 3.1415927f / 180;
    const std::vector<Vec2> centres {{284, 170}, {568, 170}, {852, 170}};
    // The lists are captured by reference and must outlive each call, which they do here. The
    // checks inside are expectations, so one bad board does not hide the others, and the text says
    // which phase and board failed.
    const auto expectBoards = [&floors, &centres, tilt](bool middleTurned, const std::string& when) {
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const platform::PhysicsBody* board = floors[i]->getBoardHolder()->getPhysicsBody();
            const std::string what = when + " board " + std::to_string(i);
            // A static body would also stay in place, so this shows that it is the pin that holds
            // the board.
            EXPECT_TRUE(board->isDynamic()) << what;
            // The pin's joint gives a little under a load.
            EXPECT_LT(board->getPosition().distance(centres[i]), 0.5f) << what;
            // Index 1 is the middle board as long as the boards come in the order of the centres;
            // the distance check above fails if they do not. The bound is one-sided: the angle has
            // to drop below about 0.4736, so a counter-clockwise turn fails too.
            if (middleTurned && i == 1) {
                EXPECT_LT(board->getAngle(), tilt - 0.05f) << what;
            } else {
                // A thousandth of a radian is about 0.06 degrees, so even a slow drift over the
                // 600 frames would show.
                EXPECT_NEAR(board->getAngle(), tilt, 1e-3f) << what;
            }
        }
    };
    frames(1);
    expectBoards(false, "at once");
    frames(600);
    expectBoards(false, "after ten seconds");

    // The weight lands on the raised right half of the middle board and turns it clockwise.
    Node* weight = Node::create();
    platform::PhysicsBody* body = platform::PhysicsBody::createBox({30, 30});
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    weight->setPhysicsBody(body);
    // The weight starts 100 right of the middle board's centre. A board tilted by 30 degrees is at
    // 170 + 100 * tan(30) = 227.7 there, so the weight, whose underside is at 275, starts clear
    // above it and has to fall.
    weight->setPosition(668, 290);
    scene->addChild(weight);
    frames(60);
    expectBoards(true, "under the weight");
    level->removeFromParentAndCleanup(true);
}

} // namespace
