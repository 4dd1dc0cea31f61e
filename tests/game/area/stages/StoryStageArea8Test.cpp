/*
 * Checks the twelve stages of area index 7 in three ways: their geometry against a table, the
 * moment their loose figures begin to move, and the turning cross of stage 10. The movement test
 * refers to things by their index in the table's rows, so the two must be changed together. The
 * cross test builds its stage directly, looks at it before it is shown, then runs it in the
 * fixture's scene by counted frames.
 */
#include "tests/game/area/StoryStageLines.h"

#include "platform/render/DrawNode.h"

#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace story_stage_lines;

namespace {

// The expected colour of the figures in stages 2 and 4, the two rows wrapped in tinted().
const platform::Color3B MOVABLE_BYTES(200, 200, 200);

// The distance between neighbouring linked rings of radius 70.
const float RING_SPACING = 2 * 70 * std::cos(30.0f * 3.1415927f / 180);

// Three linked rings: symmetric about the centre, 2d + 140 across, 140 high.
Thing linkedRings()
{
    // The outer centres lie two spacings apart and each end adds a radius of 70. With a spacing of
    // 140 * cos 30 = 121.24 the width is 382.49.
    return movable(boldLineBy(Vec2(568, 320), Size(2 * RING_SPACING + 140, 140)));
}

const std::vector<StageLines>& stageLines()
{
    // Repeated points are part of the expected strokes: a stroke goes back over an arm to reach
    // the next one, and stage 5 even repeats points in succession. Stage 10 lists the same dot
    // twice on purpose, since the stage has two discs on its hub. In stage 3 the inner cover ends
    // at 346.67 and the outer one at 345.67.
    static const std::vector<StageLines> lines = {
        {7, 0, {568 - RING_SPACING, 320}, {568 + RING_SPACING, 320}, {linkedRings(), floorWall()}},
        {7,
         1,
         {234, 160},
         {852, 103},
         {floorWall(), leftWall(),
          movable(boldLine({{812, 640.0f * 2 / 3 + 20}, {812, 70}, {892, 70}, {892, 640.0f * 2 / 3 + 20}}))}},
        {7,
         2,
         {518, 355},
         {618, 355},
         {floorWall(),
          tinted(movable(boldLine({{518, 70},
                                   {568, 70},
                                   {568, 420},
                                   {568, 320},
                                   {668, 320},
                                   {668, 400},
                                   {668, 320},
                                   {468, 320},
                                   {468, 400},
                                   {468, 320},
                                   {568, 320},
                                   {568, 70},
                                   {618, 70}})),
                 MOVABLE_BYTES)}},
        // The covers differ by one unit at their open ends.
        {7,
         3,
         {284, 640.0f * 2 / 3},
         {852, 640.0f * 2 / 3},
         {floorWall(),
          movable(boldLine({{209, 640.0f * 2 / 3 - 80},
                            {209, 640.0f * 2 / 3 + 80},
                            {359, 640.0f * 2 / 3 + 80},
                            {359, 640.0f * 2 / 3 - 80}})),
          movable(boldLine({{159, 640.0f * 2 / 3 - 81},
                            {159, 640.0f * 2 / 3 + 139},
                            {409, 640.0f * 2 / 3 + 139},
                            {409, 640.0f * 2 / 3 - 81}}))}},
        {7,
         4,
         {518, 505},
         {618, 105},
         {floorWall(),
          tinted(dynamicThing(boldLine({{468, 70},
                                        {668, 70},
                                        {668, 170},
                                        {568, 170},
                                        {668, 170},
                                        {668, 370},
                                        {568, 370},
                                        {668, 370},
                                        {668, 570},
                                        {468, 570},
                                        {468, 470},
                                        {568, 470},
                                        {468, 470},
                                        {468, 270},
                                        {568, 270},
                                        {468, 270},
                                        {468, 70}})),
                 MOVABLE_BYTES)}},
        {7,
         5,
         {503, 390},
         {638, 255},
         {floorWall(),
          movable(boldLine({{698, 190},
                            {698, 190},
                            {438, 190},
                            {438, 450},
                            {438, 450},
                            {438, 450},
                            {438, 320},
                            {698, 320},
                            {698, 450},
                            {568, 450},
                            {568, 190}}))}},
        {7,
         6,
         {200, 440},
         {1026, 80},
         {floorWall(), laser((2 * THIRD + 1096) / 2, 240, THIRD - 80), box(2 * THIRD, 125, 80, 250),
          box(1096, 175, 80, 350), switchAt(1096, 363)}},
        {7,
         7,
         {300, 640.0f * 2 / 3 + 50},
         {568, 640.0f / 3 - 85},
         {box(THIRD, 640.0f / 3, 40, 290), box(568, 640.0f / 3 - 125, THIRD, 40), box(2 * THIRD, 640.0f / 3, 40, 290)}},
        {7,
         8,
         {200, 440},
         {568, 640.0f / 3 - 50},
         {box(384, 220, 50, 200), box(668, 640.0f / 3 - 100, 618, 50), box(593, 640.0f * 2 / 3 - 100, 468, 50)}},
        {7, 9, {THIRD, 360}, {2 * THIRD, 360}, {box(568, 320, 2 * THIRD - 200, 40), box(568, 480, 40, 320)}},
        {7,
         10,
         {468, 460},
         {668, 460},
         {boldLine({{568, 440}, {568, 240}, {368, 240}, {568, 240}, {768, 240}, {568, 240}, {568, 40}}),
          drawnDot(568, 240), drawnDot(568, 240)}},
        {7,
         11,
         {200, 440},
         {568, 640.0f / 3 - 50},
         {box(359, 220, 50, 200), box(568, 640.0f / 3 - 100, 468, 50), box(643, 640.0f * 2 / 3 - 100, 618, 50)}},
    };
    return lines;
}

class StoryStageArea8Test : public StoryStageFixture {};

TEST_F(StoryStageArea8Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(stageLines());
}

// The frame of stage 89 drops onto the floor as soon as it is shown; the other figures
// wait for the start and then fall or settle.
TEST_F(StoryStageArea8Test, FiguresMoveAtTheStartButTheFrameAtOnce)
{
    // The triples are stage, index in the row's list of things, and whether the figure moves
    // before the start. Stage 3 appears twice because both of its covers are loose, at indices 1
    // and 2 behind the floor.
    expectObjectsMove(
        7, {{0, 0, false}, {1, 2, false}, {2, 1, false}, {3, 1, false}, {3, 2, false}, {4, 1, true}, {5, 1, false}});
}

// The cross keeps still until the stage has appeared, then turns a full turn every 6 s
// about its hub; its body stays static. The hub discs are drawings without bodies.
TEST_F(StoryStageArea8Test, TheCrossTurnsOnceTheStageHasAppeared)
{
    Level* level = AreaSelector::getStageInArea({7, 10});
    ASSERT_NE(level, nullptr);
    // The cross is the only thing with a body in this stage's row, so it is the first of the
    // stage's objects.
    Node* cross = stageObjects(level).front();
    std::vector<Node*> discs;
    for (Node* child : level->getChildren()) {
        // Having no body is not enough to pick out the discs, as other children may lack one too;
        // the cast keeps just the drawings.
        if (child->getPhysicsBody() == nullptr && dynamic_cast<platform::DrawNode*>(child) != nullptr) {
            discs.push_back(child);
        }
    }
    ASSERT_EQ(discs.size(), 2u);
    for (Node* disc : discs) {
        expectNear(disc->getPosition(), Vec2(568, 240), "disc");
        EXPECT_EQ(disc->getLocalZOrder(), 4);
    }
    // The level has no running scene yet, so its actions cannot advance and the cross must still
    // be upright.
    EXPECT_FALSE(cross->isRunning());
    EXPECT_FLOAT_EQ(cross->getRotation(), 0.0f);

    // 60 degrees a second; the action takes up its first frame, a degree behind.
    const auto expectTurn = [cross](float degrees) {
        // Adding 720 keeps the dividend positive, because fmod takes the sign of its first
        // argument. The result is the same whether the rotation is wrapped or not: for 390
        // degrees, a rotation of 29 gives 1081 and one of 389 gives 721, and both leave 1.
        const float behind = std::fmod(degrees - cross->getRotation() + 720.0f, 360.0f);
        EXPECT_NEAR(behind, 1.0f, 0.1f) << cross->getRotation() << " for " << degrees;
    };
    // Entering the running scene is what sets the turn going; the level has not been started at
    // this point.
    scene->addChild(level);
    frames(90);
    expectTurn(90);
    // With the 90 frames before, this makes 360 frames, or 6 s: one full turn.
    frames(270);
    expectTurn(360);
    // The node's position stays on the hub, so the cross spins in place instead of circling
    // another point.
    expectNear(cross->getPosition(), Vec2(568, 240), "hub");
    // The static body follows its node's turn (counter-clockwise radians in the world).
    const double bodyDegrees = -cpBodyGetAngle(cross->getPhysicsBody()->getCPBody()) * 180 / 3.14159265358979;
    // The remainder brings the difference into -180 to 180, so body and node may differ by whole
    // turns and still agree.
    EXPECT_NEAR(std::remainder(bodyDegrees - cross->getRotation(), 360.0), 0.0, 0.1);
    EXPECT_FALSE(cross->getPhysicsBody()->isDynamic());
    // Starting the stage must neither reset the turn nor make the body dynamic: the angle carries
    // on from 360 to 390 over the next 30 frames.
    level->start();
    frames(30);
    expectTurn(390);
    EXPECT_FALSE(cross->getPhysicsBody()->isDynamic());
    level->removeFromParentAndCleanup(true);
}

} // namespace
