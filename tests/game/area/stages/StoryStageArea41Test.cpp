/*
 * Checks the stages of area index 40 against a hand-written table, then plays a few of them to see
 * how fading blocks and rotating floors behave. Small helpers build the groups of things that
 * recur, area41Lines joins them into one row for each stage, and the first test hands that table
 * to the shared comparison. The other tests take a level from AreaSelector, add it to the scene
 * and read its children while it runs. Positions are centres in a 1136 by 640 world, so an edge
 * lies half a size away from the number given.
 */
#include "tests/game/area/StoryStageLines.h"

#include "game/system/Ball.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/RotateFloor.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 40;
const float W = 1136.0f;
const float H = 640.0f;

// The heights fall through 448, 320, 192 and 51.2 while the first three floors alternate between x
// 397.6 and 738.4. Stages 3 and 4 both use this set and the same ball positions, so a change here
// moves both; they differ only in the fading blocks near the bottom.
std::vector<Thing> zigzagFloors()
{
    return {turned(floorAt(0.35f * W, 0.7f * H), 10), turned(floorAt(0.65f * W, 0.5f * H), -10),
            turned(floorAt(0.35f * W, 0.3f * H), 10), floorAt(568, 0.08f * H)};
}

// Slabs 40 high with centres 40 apart touch without overlapping and fill 356 to 476. That is also
// the span of the 120 high boxes centred on 416 beside them in stages 9 and 10, so the two must be
// moved together.
std::vector<Thing> slabStack(float x, float width)
{
    return {fadeOutBlock(x, 376, width, 40, 3), fadeOutBlock(x, 416, width, 40, 3), fadeOutBlock(x, 456, width, 40, 3)};
}

std::vector<Thing> blockGrid()
{
    std::vector<Thing> things;
    for (int i = 0; i < 21; ++i) {
        // The remainder picks the column and the integer quotient the row: i = 9 is column 2 of
        // row 1, centred at (420, 320). Columns 150 apart leave gaps of 10 between blocks 140
        // wide. The rows lie at 416, 320 and 224, and the lasers of stage 8 run 20 below each,
        // along the bottom edges of the blocks.
        things.push_back(fadeOutBlock(120.0f + 150.0f * static_cast<float>(i % 7),
                                      0.65f * H - 0.15f * H * static_cast<float>(i / 7), 140, 40, 2));
    }
    return things;
}

std::vector<Thing> slabPile()
{
    std::vector<Thing> things {box(0.25f * W, 30, 0.5f * W, 60), box(568, 240, 60, 0.75f * H)};
    for (int i = 0; i < 8; ++i) {
        // Centres from 30 to 450 in steps of 60 fill the height from 0 to 480, which ends level
        // with the top of the wall at x 568.
        things.push_back(fadeOutBlock(0.75f * W, 30.0f + 60.0f * static_cast<float>(i), 0.5f * W, 60, 2));
    }
    return things;
}

const std::vector<StageLines>& area41Lines()
{
    const Vec2 zigzagBlue(0.4f * W, 0.75f * H);
    const Vec2 zigzagPink(0.38f * W, 0.15f * H);
    // Built on the first call and kept, so the returned reference stays valid. In stage 1 the
    // fading block covers y -3 to 175.8 and x 425.68 to 710.32, which encloses the laser at height
    // 47 and stops just under the slab whose lower edge is at 176.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {0.14f * W, 82},
         {0.86f * W, 82},
         {box(568, 0.45f * H, 0.4f * W, 0.9f * H), fadeOutBlock(568, 0.95f * H, 0.4f * W, 0.1f * H, 3), floorWall()}},
        {AREA,
         1,
         {0.14f * W, 480},
         {0.86f * W, 480},
         {box(0.1f * W, 0.34f * H, 284, 480), box(0.9f * W, 0.34f * H, 284, 480), box(568, 0.65f * H, 284, 480),
          box(0.7f * W, 30, 0.15f * W, 60), box(0.3f * W, 30, 0.15f * W, 60), laser(568, 47, 284),
          noDraw(568, 220, W, 480), fadeOutBlock(568, 0.135f * H, 284.64f, 178.8f, 3)}},
        {AREA,
         2,
         {71, 0.65f * H},
         {1065, 0.65f * H},
         {box(71, 192, 142, 384), box(0.285f * W, 548, 142, 384), box(568, 192, 142, 384),
          box(0.715f * W, 548, 142, 384), box(1065, 192, 142, 384), fadeOutBlock(320, 96, 284, 192, 3),
          fadeOutBlock(816, 96, 284, 192, 3)}},
        {AREA, 3, zigzagBlue, zigzagPink,
         zigzagFloors() +
             std::vector<Thing> {fadeOutBlock(180, 88, 360, 40, 1.5f), fadeOutBlock(956, 88, 360, 40, 1.5f)}},
        {AREA, 4, zigzagBlue, zigzagPink,
         zigzagFloors() +
             std::vector<Thing> {fadeOutBlock(152.5f, 30, 305, 60, 2), fadeOutBlock(983.5f, 30, 305, 60, 2)}},
        {AREA,
         5,
         {0.2f * W, 284},
         {0.8f * W, 284},
         {floorAt(568, 220), fadeOutBlock(568, 320, 100, 100, 2), noDraw(568, 320, W, 0.4f * H)}},
        {AREA,
         6,
         {200, 222},
         {936, 222},
         {box(200, 180, 100, 40), box(936, 180, 100, 40), fadeOutBlock(568, 0.25f * H, 0.4f * W, 0.5f * H, 1),
          fadeOutBlock(568, 0.75f * H, 0.4f * W, 0.5f * H, 1), noDraw(568, 320, 836, 0.5f * H)}},
        {AREA,
         7,
         {300, 330},
         {836, 330},
         {fadeOutBlock(0.25f * W, 0.175f * H, 0.4f * W, 0.5f * H, 1),
          fadeOutBlock(0.75f * W, 0.175f * H, 0.4f * W, 0.5f * H, 0.5f)}},
        {AREA,
         8,
         {270, 0.73f * H},
         {568, 0.19f * H},
         blockGrid() +
             std::vector<Thing> {
                 boldLine({{488, 0.2f * H - 30}, {488, 0.2f * H - 80}, {648, 0.2f * H - 80}, {648, 0.2f * H - 30}}),
                 laser(390, 396, 800), laser(1070, 396, 200), laser(95, 300, 500), laser(870, 300, 700),
                 laser(300, 204, 650), laser(1020, 204, 400)}},
        {AREA,
         9,
         {418, 150},
         {918, 0.78f * H},
         std::vector<Thing> {box(142, 416, 284, 120), box(994, 416, 284, 120)} + slabStack(568, 0.5f * W) +
             std::vector<Thing> {noDraw(568, 0.78f * H, W, 288), floorWall()}},
        {AREA,
         10,
         {418, 150},
         {0.9f * W, 0.78f * H},
         std::vector<Thing> {box(0.4f * W, 416, 0.2f * W, 120), box(0.9f * W, 416, 0.2f * W, 120)} +
             slabStack(0.15f * W, 0.3f * W) + slabStack(0.65f * W, 0.3f * W) +
             std::vector<Thing> {fadeOutBlock(0.8f * W + 20, 558, 40, 0.26f * H, 3), noDraw(568, 0.78f * H, W, 288),
                                 floorWall()}},
        {AREA, 11, {268, 102}, {868, 540}, slabPile() + std::vector<Thing> {noDraw(0.74f * W, 320, 608, H)}},
    };
    return lines;
}

class StoryStageArea41Test : public StoryStageFixture {};

TEST_F(StoryStageArea41Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area41Lines());
}

// The ends and centre of a rotating floor's board, where the world has them.
struct BoardPlace {
    Vec2 left;
    Vec2 centre;
    Vec2 right;
};

// Converting points from the board holder's own coordinates includes its tilt, so the two ends
// come out at different heights when the board is turned.
BoardPlace boardPlace(const RotateFloor* floor)
{
    const Node* board = floor->getBoardHolder();
    const Size size = board->getContentSize();
    return {board->convertToWorldSpace(Vec2(0, size.height / 2)),
            board->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)),
            board->convertToWorldSpace(Vec2(size.width, size.height / 2))};
}

TEST_F(StoryStageArea41Test, LaserInsideTheFadingBlockIsReachedOnlyOnceTheBlockIsGone)
{
    Level* level = AreaSelector::getStageInArea({AREA, 1});
    ASSERT_NE(level, nullptr);
    scene->addChild(level);
    level->start();
    const std::vector<FadeOutObject*> blocks = childrenOf<FadeOutObject>(level);
    ASSERT_EQ(blocks.size(), 1u);
    // The blue ball rolls along the left floor piece against the block around the laser.
    Ball* blue = level->getBalls()[0];
    // The left floor piece spans x 255.6 to 426 with its top at 60, so the ball starts above it, a
    // little short of the block's edge at 425.68.
    blue->setPosition(380, 83);
    int framesUntilGone = 0;
    // An empty child list marks the block as gone while the object itself can still be asked. The
    // limit of 300 frames keeps a block that never fades from hanging the test.
    while (!blocks[0]->getChildren().empty() && framesUntilGone < 300) {
        // Only the sideways speed is renewed; the vertical speed is passed through so that falling
        // and resting are left to the physics.
        blue->getPhysicsBody()->setVelocity(Vec2(150, blue->getPhysicsBody()->getVelocity().y));
        frames(1);
        ++framesUntilGone;
        EXPECT_FALSE(blue->isDied()) << framesUntilGone;
    }
    // The block goes its fade time after the first touch, and then the ball falls on the laser.
    EXPECT_TRUE(blocks[0]->getChildren().empty());
    // Stage 1 gives its block a fade time of 3, counted here at 60 frames to the second.
    EXPECT_GT(framesUntilGone, 3 * 60);
    for (int frame = 0; frame < 120 && !blue->isDied(); ++frame) {
        blue->getPhysicsBody()->setVelocity(Vec2(150, blue->getPhysicsBody()->getVelocity().y));
        frames(1);
    }
    EXPECT_TRUE(blue->isDied());
}

TEST_F(StoryStageArea41Test, ZigzagFloorsStartTiltedClockwisePositiveAndTurnAboutFixedCentres)
{
    for (int index : {3, 4}) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        scene->addChild(level);
        const std::vector<RotateFloor*> floors = childrenOf<RotateFloor>(level);
        ASSERT_EQ(floors.size(), 4u) << index;
        // Clockwise positive: the top and third floors lower on the right, the second on the
        // left, the bottom one level.
        const float tilt = 518 * std::sin(10 * static_cast<float>(M_PI) / 180);
        const std::vector<float> rightEndDrops {tilt, -tilt, tilt, 0};
        std::vector<Vec2> centres;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const BoardPlace place = boardPlace(floors[i]);
            // Measured before the start, so this is the tilt as built. A board 518 long at 10
            // degrees drops about 89.9 from end to end, and a positive difference means the right
            // end is the lower one.
            EXPECT_NEAR(place.left.y - place.right.y, rightEndDrops[i], 0.5f) << index << " floor " << i;
            centres.push_back(place.centre);
        }
        level->start();
        frames(180);
        bool anyTurned = false;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const BoardPlace place = boardPlace(floors[i]);
            // A floor that fell or slid would carry its centre along, while one that only turns
            // keeps it within half a unit.
            EXPECT_LT(place.centre.distance(centres[i]), 0.5f) << index << " floor " << i;
            anyTurned = anyTurned || std::fabs(floors[i]->getBoardHolder()->getRotation()) > 0.5f;
        }
        EXPECT_TRUE(anyTurned) << index;
        // Takes the level out so that the next index is not played in a scene that still holds
        // this one.
        level->removeFromParentAndCleanup(true);
    }
}

} // namespace
