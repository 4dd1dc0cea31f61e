/*
 * Checks the twelve stages at area index 27, each of which contains at least one belt. The table
 * of expected rows feeds the layout test, which compares whole stages. The other two tests look at
 * the belts: one compares their signed speeds, the other starts three stages and checks that both
 * balls are driven the way those signs point. A changed belt can therefore need an edit in the
 * table, in the speed lists and in the cases of the last test.
 */
#include "tests/game/area/StoryStageLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace story_stage_lines;

namespace {

// Zero-based, so the suite for area 28 uses 27.
constexpr int AREA = 27;
const float W = 1136.0f;
const float H = 640.0f;

Thing squareLine(const std::vector<Vec2>& points)
{
    return movable(boldLine(points));
}

// A frame 150 wide and 200 high about p, open at the bottom.
Thing openFrame(float px, float py)
{
    return squareLine({{px - 75, py - 100}, {px - 75, py + 100}, {px + 75, py + 100}, {px + 75, py - 100}});
}

const std::vector<StageLines>& area28Lines()
{
    // 284, so belts of this width centred at W / 4 and W * 3 / 4 cover 142 to 426 and 710 to 994
    // and leave a gap between them.
    const float q = W / 4;
    const float t = W / 3;
    // Built on the first call and then kept, so the returned reference stays valid. A row holds
    // area, stage index, blue start, pink start and expected objects. A branching line is one path
    // that doubles back: in stage 9 it runs from (478, 190) to (598, 190) and returns before going
    // down. In stage 11 the side boxes reach from 426.67 to 590, hence their centre at 508.33 and
    // height of 163.33.
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {W / 4, H / 4 + 50},
         {W * 3 / 4, H / 4 + 50},
         {belt(W / 4, H / 4, q), belt(W * 3 / 4, H / 4, q), noDraw(568, 160, W, 320)}},
        {AREA, 1, {284, 370}, {852, 370}, {belt(284, 320, q), belt(852, 320, q), noDraw(568, 320, 200, H)}},
        {AREA,
         2,
         {W / 8, 370},
         {W * 7 / 8, 370},
         {belt(568, H / 2 + 5, q), belt(W / 8, 320, q), belt(W * 7 / 8, 320, q),
          noDraw(W / 2 - W / 8 - 50, 320, 100, H), noDraw(W / 2 + W / 8 + 50, 320, 100, H)}},
        {AREA, 3, {284, 210}, {852, 530}, {belt(284, 160, q), belt(852, 480, q), noDraw(852, 320, 568, H)}},
        {AREA,
         4,
         {284, 210},
         {568, H * 2 / 3 + 50},
         {belt(568, H * 2 / 3, q), belt(284, 160, q), belt(852, H / 3, q), noDraw(568, 320, q, H)}},
        {AREA,
         5,
         {568, H * 2 / 3 + 50},
         {568, H / 3 + 50},
         {belt(568, H * 2 / 3, t), belt(568, H / 3, t), noDraw(568, 160, W, 320)}},
        {AREA,
         6,
         {W / 6, 80},
         {W * 5 / 6, 80},
         {belt(W / 6, 30, t), belt(W * 5 / 6, 30, t), box(568, 20.5f, t, 40), noDraw(W / 6, 320, t, H),
          noDraw(W * 5 / 6, 320, t, H)}},
        {AREA,
         7,
         {284, 150},
         {W * 5 / 6, 80},
         {belt(284, 100, W / 2), box(852, 30.5f, 568, 60), noDraw(284, 320, 568, H)}},
        {AREA,
         8,
         {284, 420},
         {852, 420},
         {belt(284, 320, t), belt(852, 320, t), box(568, 220, 100, H), noDraw(568, 320, 100, H)}},
        {AREA,
         9,
         {508, 220},
         {628, 100},
         {squareLine({{658, 250},
                      {478, 250},
                      {478, 190},
                      {598, 190},
                      {478, 190},
                      {478, 70},
                      {658, 70},
                      {658, 130},
                      {538, 130},
                      {658, 130},
                      {658, 250}}),
          belt(568, 30, W), noDraw(568, 160, W, 320)}},
        {AREA,
         10,
         {284, 165},
         {852, 165},
         {openFrame(W / 4, 165), openFrame(W * 3 / 4, 165), belt(568, 30, W), noDraw(568, 160, W, 320)}},
        {AREA,
         11,
         {284, H / 3},
         {688, H * 2 / 3 + 50},
         {box(708, H * 2 / 3, 140, 40), box(758, (H * 2 / 3 + H - 50) / 2, 40, H - 50 - H * 2 / 3),
          box(568, 590, 420, 40), box(378, (H * 2 / 3 + H - 50) / 2, 40, H - 50 - H * 2 / 3),
          box(433, H * 2 / 3, 150, 40), noDraw(568, (H * 2 / 3 + H - 50) / 2, 350, H / 3 - 84), belt(568, 30, W)}},
    };
    return lines;
}

class StoryStageArea28Test : public StoryStageFixture {};

TEST_F(StoryStageArea28Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area28Lines());
}

// Negative speeds run to the left. A listed stage has one speed for each belt in its row: stage 2
// has three belts and three speeds.
TEST_F(StoryStageArea28Test, BeltsRunAtTheirSignedSpeeds)
{
    expectBeltSpeeds(AREA,
                     {{0, {-200, 200}},
                      {2, {-200, 200, -200}},
                      {3, {-200, -200}},
                      {4, {200, -200, -200}},
                      {6, {-30, 30}},
                      {7, {-50}},
                      {8, {-100, 100}},
                      {9, {100}},
                      {11, {200}}});
}

// After the start each ball rides its belt towards the belt's signed speed: outwards on
// the first stage, both to the left on the fourth.
TEST_F(StoryStageArea28Test, BeltsPushTheirRidersTowardsTheirSpeeds)
{
    struct Case {
        int index;
        float blueSign;
        float pinkSign;
    };
    // Multiplying by the expected sign lets one comparison serve both directions: a velocity of
    // -60 with sign -1 gives 60 and passes, while a ball going the wrong way gives a negative
    // number and fails.
    for (const Case& expected : {Case {0, -1.0f, 1.0f}, Case {3, -1.0f, -1.0f}, Case {8, -1.0f, 1.0f}}) {
        Level* level = AreaSelector::getStageInArea({AREA, expected.index});
        ASSERT_NE(level, nullptr);
        scene->addChild(level);
        level->start();
        frames(60);
        const std::vector<Ball*>& balls = level->getBalls();
        EXPECT_GT(balls[0]->getPhysicsBody()->getVelocity().x * expected.blueSign, 20.0f) << expected.index;
        EXPECT_GT(balls[1]->getPhysicsBody()->getVelocity().x * expected.pinkSign, 20.0f) << expected.index;
        // Takes the finished stage out, so that the next case does not run beside it in the same
        // scene. The balls reference belongs to this level and is not used past this point.
        level->removeFromParentAndCleanup(true);
    }
}

} // namespace
