/*
 * Checks the stages of area index 41, which are made of belts, fading blocks, and pillars with
 * lasers between them. Helpers turn lists of positions into things, and area42Lines combines them
 * into the table that the first test compares with the built levels. Further tests look at what
 * the table is not used for here: belt speeds, the link from a switch to its lasers, and lasers
 * that must survive a run. One stage also has a drawn solution, which is handed to the
 * play-through suite.
 */
#include "tests/game/area/StoryPlayThrough.h"
#include "tests/game/area/StoryStageLines.h"

#include "game/system/Ball.h"
#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;
using namespace story_play;

namespace {

constexpr int AREA = 41;
const float W = 1136.0f;
const float H = 640.0f;

// A belt whose left end stands at the left edge.
Thing beltFromLeft(float length, float y)
{
    // The belt is placed by its centre, so half the length puts its left end at zero: a length of
    // 454.4 gives a centre of 227.2.
    return belt(length / 2, y, length);
}

std::vector<Thing> boxesOf(float w, float h, const std::vector<Vec2>& centres)
{
    std::vector<Thing> things;
    for (const Vec2& centre : centres) {
        things.push_back(box(centre.x, centre.y, w, h));
    }
    return things;
}

std::vector<Thing> lasersAt(float x, float length, const std::vector<float>& heights)
{
    std::vector<Thing> things;
    for (float y : heights) {
        things.push_back(laser(x, y, length));
    }
    return things;
}

// Heights are 64 apart in both sets and equal the centres of the shelves on the pillars, so each
// laser runs level with a shelf. The sets share 384, the highest of the switched lasers and the
// lowest of the others.
const std::vector<float> SWITCHED {384, 320, 256};
const std::vector<float> UNSWITCHED {512, 448, 384};

std::vector<Thing> beltAndBox()
{
    // The box spans x 757.3 to 1136 and ends at the right edge, with its top at 380. Stage 3
    // stands its fading block on that top: centred on 510 and 260 high, it reaches from 380 to
    // 640.
    return {belt(0.2f * W, 270, W / 3), box(W - W / 6, 348, W / 3, 64)};
}

std::vector<Thing> switched(std::vector<Thing> pillarsAndShelves)
{
    // The switch at 426.4 sits just above the right pillar, whose top is at 416. Stages 6, 7 and 8
    // go through this helper, so they share the same three lasers and the same switch position.
    return pillarsAndShelves + lasersAt(568, W, SWITCHED) + std::vector<Thing> {switchAt(0.85f * W, 426.4f)};
}

std::vector<Thing> laserPillars()
{
    // The pillars stand on zero and end at 544. Shelves 120 wide on pillars 80 wide stick out by
    // 20 on either side.
    return boxesOf(80, 544, {{0.15f * W, 272}, {0.85f * W, 272}}) +
        boxesOf(120, 40,
                {{0.15f * W, 512},
                 {0.15f * W, 448},
                 {0.15f * W, 384},
                 {0.85f * W, 512},
                 {0.85f * W, 448},
                 {0.85f * W, 384}}) +
        lasersAt(568, W, UNSWITCHED);
}

const std::vector<StageLines>& area42Lines()
{
    const float left = 0.15f * W;
    const float right = 0.85f * W;
    // Built once, on the first call. In stage 5 the left belt ends at about 359.7 and the fading
    // block begins at about 428.7, which leaves a gap of 69, mirrored on the right. The figure of
    // stage 11 is a single run of points, so it goes back over (368, 234) and (768, 144) to draw
    // its side branches.
    static const std::vector<StageLines> lines = {
        {AREA, 0, {0.1f * W, 384}, {0.1f * W, 128}, {beltFromLeft(0.4f * W, 320), beltFromLeft(0.7f * W, 64)}},
        {AREA,
         1,
         {0.1f * W, 448},
         {0.1f * W, 128},
         {beltFromLeft(0.4f * W, 384), beltFromLeft(0.6f * W, 64), belt(W - 0.35f * W, 256, 0.7f * W)}},
        {AREA, 2, {0.1f * W, 384}, {0.1f * W, 128}, {beltFromLeft(0.7f * W, 320), beltFromLeft(0.4f * W, 64)}},
        {AREA, 3, {220, 324}, {886, 405}, beltAndBox() + std::vector<Thing> {fadeOutBlock(781.2f, 510, 50, 260, 3)}},
        {AREA,
         4,
         {220, 324},
         {886, 405},
         beltAndBox() +
             std::vector<Thing> {fadeOutBlock(518, 320, 50, H, 2), fadeOutBlock(568, 320, 50, H, 2),
                                 fadeOutBlock(618, 320, 50, H, 2)}},
        {AREA,
         5,
         {220, 324},
         {886, 324},
         {belt(0.15f * W, 220, W / 3), belt(0.85f * W, 220, W / 3), fadeOutBlock(568, 208, W / 3 - 100, 416, 2)}},
        {AREA,
         6,
         {left, 437.2f},
         {0.7f * W, 82},
         switched(boxesOf(80, 416, {{left, 208}, {0.35f * W, 208}, {0.55f * W, 208}, {right, 208}}) +
                  boxesOf(120, 40,
                          {{left, 384},
                           {left, 320},
                           {left, 256},
                           {0.35f * W, 384},
                           {0.35f * W, 320},
                           {0.35f * W, 256},
                           {0.55f * W, 384},
                           {0.55f * W, 320},
                           {0.55f * W, 256},
                           {right, 384},
                           {right, 320},
                           {right, 256},
                           {0.7f * W, 40}}))},
        {AREA,
         7,
         {left, 437.2f},
         {568, 82},
         switched(
             boxesOf(80, 416, {{left, 208}, {right, 208}}) +
             boxesOf(120, 40,
                     {{left, 384}, {left, 320}, {left, 256}, {right, 384}, {right, 320}, {right, 256}, {568, 40}}))},
        {AREA,
         8,
         {left, 437.2f},
         {0.32f * W, 82},
         switched(boxesOf(80, 416, {{left, 208}, {right, 208}}) +
                  boxesOf(120, 40,
                          {{left, 384},
                           {left, 320},
                           {left, 256},
                           {568, 448},
                           {568, 384},
                           {568, 320},
                           {568, 256},
                           {right, 384},
                           {right, 320},
                           {right, 256},
                           {0.32f * W, 40}}) +
                  std::vector<Thing> {box(568, 240, 80, 0.75f * H)})},
        {AREA,
         9,
         {left, 82},
         {568, 0.88f * H},
         std::vector<Thing> {box(568, 272, 80, 544)} + boxesOf(120, 40, {{568, 512}, {568, 448}, {568, 384}}) +
             lasersAt(0.75f * W, 568, UNSWITCHED) + std::vector<Thing> {noDraw(568, 480, W, 320), floorWall()}},
        {AREA,
         10,
         {left + 62, 82},
         {right - 62, 82},
         laserPillars() + std::vector<Thing> {noDraw(568, 192, W, 384), floorWall()}},
        {AREA,
         11,
         {398, 262},
         {738, 84},
         laserPillars() +
             std::vector<Thing> {boldLine({{368, 324},
                                           {368, 234},
                                           {668, 234},
                                           {368, 234},
                                           {368, 54},
                                           {768, 54},
                                           {768, 144},
                                           {468, 144},
                                           {768, 144},
                                           {768, 324}}),
                                 noDraw(568, 192, W, 384), floorWall()}},
    };
    return lines;
}

class StoryStageArea42Test : public StoryStageFixture {};

TEST_F(StoryStageArea42Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area42Lines());
}

TEST_F(StoryStageArea42Test, BeltsRunAtTheirSignedSpeeds)
{
    // Each stage number is followed by one speed for each of its belts, and the sign gives the
    // direction: the two belts of stage 5 run at the same rate in opposite directions.
    expectBeltSpeeds(AREA, {{0, {100, 700}}, {1, {100, 700, -700}}, {2, {100, 700}}, {3, {1500}}, {5, {1500, -1500}}});
}

TEST_F(StoryStageArea42Test, OneSwitchRemovesAllThreeLasers)
{
    for (int index : {6, 7, 8}) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        scene->addChild(level);
        const std::vector<Switch*> switches = childrenOf<Switch>(level);
        ASSERT_EQ(switches.size(), 1u) << index;
        const platform::Vector<Laser*>& linked = switches.front()->getLasers();
        // Compares the pointers themselves, in order, so the switch must be linked to the very
        // lasers of this level and not merely to three of them.
        EXPECT_EQ(std::vector<Laser*>(linked.begin(), linked.end()), childrenOf<Laser>(level)) << index;
        ASSERT_EQ(childrenOf<Laser>(level).size(), 3u) << index;
        level->start();
        // The blue ball dropped onto the switch above the right pillar.
        Ball* blue = level->getBalls()[0];
        // Lets the ball go at x 965.6, about 54 above the switch. The lasers all lie lower than
        // the switch, and the ball has to be alive after the drop.
        blue->setPosition(0.85f * W, 480);
        frames(60);
        EXPECT_FALSE(blue->isDied()) << index;
        // The children are collected again after the run, because the list read before the start
        // says nothing about what has been removed since.
        EXPECT_TRUE(childrenOf<Laser>(level).empty()) << index;
        level->removeFromParentAndCleanup(true);
    }
}

TEST_F(StoryStageArea42Test, LasersWithoutASwitchStayThroughThePlay)
{
    for (int index : {9, 10, 11}) {
        Level* level = AreaSelector::getStageInArea({AREA, index});
        ASSERT_NE(level, nullptr) << index;
        scene->addChild(level);
        EXPECT_TRUE(childrenOf<Switch>(level).empty()) << index;
        level->start();
        // No ball is moved by hand here; two seconds at 60 frames each are simply allowed to pass,
        // after which the three lasers from the table must still be there.
        frames(120);
        EXPECT_EQ(childrenOf<Laser>(level).size(), 3u) << index;
        level->removeFromParentAndCleanup(true);
    }
}

// A ramp over each gap beside the fading block holds the ball on its belt; once the
// block is gone both belts throw their balls together over the gap.
const Solution SOLUTIONS[] = {
    {{41, 5}, {{295, 261}, {424, 432}, {489, 445}}, PLAY_FRAMES, {{0, {{838, 257}, {714, 444}, {654, 441}}}}},
};

// Every row of SOLUTIONS becomes a test of its own, with solutionName supplying the name. Another
// solved stage needs only a new row, but its generated name has to differ from the rest, since
// GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(AreasThirtyThreeToFortyThree, StoryPlayThroughAreas33To43Test, ::testing::ValuesIn(SOLUTIONS),
                         solutionName);

} // namespace
