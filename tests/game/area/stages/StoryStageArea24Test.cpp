/*
 * Writes out by hand the layout that the twelve stages of area index 23 should have and checks the
 * game's stages against it. The helpers turn points into bold lines and lists of Things, and
 * area24Lines gathers them into one StageLines row per stage for expectEveryStageMatches. Belt
 * speeds have no place in a row, so they are checked by a call of their own. A second test counts
 * the physics shapes of the wheel in stage 8, the figure that wheel() describes.
 */
#include "tests/game/area/StoryStageLines.h"

#include "core/PointUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 23;
constexpr float W = 1136.0f;
constexpr float H = 640.0f;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const platform::Color3B PALE_GREY(168, 169, 169);

Thing movableLine(const std::vector<Vec2>& points)
{
    return movable(coloured(boldLine(points)));
}

// One unbroken line draws the whole post: each arm is run out and then back to x before the climb
// goes on. For x = 284 the arms reach 184 on the left at heights 200 and 360, and 384 on the right
// at 280 and 440. From 520 the line drops to 100 and ends in the foot bar.
std::vector<Vec2> post(float x)
{
    return {{x, 120}, {x, 200}, {x - 100, 200}, {x, 200},       {x, 280},      {x + 100, 280},
            {x, 280}, {x, 360}, {x - 100, 360}, {x, 360},       {x, 440},      {x + 100, 440},
            {x, 440}, {x, 520}, {x, 100},       {x - 100, 100}, {x + 100, 100}};
}

// The goblet, then its 27 discs of diameter 40, all held until the start.
std::vector<Thing> filledGoblet(Vec2 z, float stem, bool lineCategory)
{
    // z is the middle of the bowl: the rim is 75 above it, the bottom 75 below, and the foot a
    // further stem down. Stage 7 has z.y = 625 and a stem of 180, so the foot comes to 370, above
    // its belt at 320.
    const float bottom = z.y - 75;
    const float foot = bottom - stem;
    Thing bowl = movableLine({{z.x - 200, z.y + 75},
                              {z.x - 150, bottom},
                              {z.x, bottom},
                              {z.x, foot},
                              {z.x - 100, foot},
                              {z.x + 100, foot},
                              {z.x, foot},
                              {z.x, bottom},
                              {z.x + 150, bottom},
                              {z.x + 200, z.y + 75}});
    std::vector<Thing> things {lineCategory ? inLineCategory(bowl) : bowl};
    for (int i = 0; i < 28; ++i) {
        // Place 3 is row 0, column 3, which is z + (-10, -45). Stage 6 puts its pink ball there
        // and stage 7 its blue one, so a disc in this place would lie on top of the ball.
        if (i != 3) {
            things.push_back(massed(movable(tinted(disc(z.x - 130 + 40.0f * static_cast<float>(i % 7),
                                                        z.y - 45 + 40.0f * static_cast<float>(i / 7), 40),
                                                   MOVABLE_BYTES)),
                                    1000));
        }
    }
    return things;
}

Vec2 ring(float radius, int degrees)
{
    const float radians = zf::core::RADIAN(static_cast<float>(degrees));
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

std::vector<Vec2> wheel()
{
    const float r = H / 6;
    std::vector<Vec2> points;
    for (int k = 0; k <= 360; ++k) {
        points.push_back(ring(r, k));
        const bool shortSpoke = k % 30 == 0 && k % 90 != 0;
        // Eleven spokes: 0, 90 and 180 degrees, and the eight multiples of 30 that are not
        // multiples of 90. 270 gets none, and 360 only closes the ring. Each spoke adds its tip
        // and a return to the rim, since the line has no breaks, which makes 361 + 2 * 11 = 383
        // points.
        if (k == 0 || k == 180 || shortSpoke || k == 90) {
            const float radians = zf::core::RADIAN(static_cast<float>(k));
            points.push_back(k == 90 ? Vec2((r + 160) * std::cos(radians), (r + 140) * std::sin(radians))
                                     : ring(shortSpoke ? r + 100 : r + 200, k));
            points.push_back(ring(r, k));
        }
    }
    return points;
}

std::vector<Thing> joined(std::vector<Thing> things, const std::vector<Thing>& more)
{
    things.insert(things.end(), more.begin(), more.end());
    return things;
}

const std::vector<StageLines>& area24Lines()
{
    // Middle of the spiral in stage 2, whose line winds inwards and leaves narrow lanes. Blue at
    // (438, 230) is midway between the uprights at 408 and 468, and pink at (558, 290) midway
    // between the bars at 260 and 320.
    const Vec2 c(568, 320);
    const Vec2 n(568, H / 3);
    const Vec2 q(2 * W / 3 - 100, 65);
    const Vec2 cup(2 * W / 3, 2 * H / 3);
    const Vec2 topCup(W - (THIRD + 100) / 2, 625);
    // W / 6 is 189.33 and sizes the chamber of stage 9. Its two ledges, a - 80 wide, leave an
    // opening of 200 between x = 468 and x = 668; pink at 708 starts above the right ledge.
    const float a = W / 6;
    std::vector<Vec2> arch;
    for (int k = 0; k <= 180; ++k) {
        arch.push_back(ring(THIRD, k));
    }
    // A row holds the area, the stage, the blue ball's place, the pink ball's place and then the
    // stage's Things. Being static, the table is filled on the first call and later calls return
    // the same one.
    static const std::vector<StageLines> lines = {
        {AREA, 0, {142, 360}, {994, 360}, {gear(568, 320, 200, 0, 40), box(32, 320, 323, 40), box(1054, 320, 323, 40)}},
        {AREA,
         1,
         {234, 270},
         {802, 385},
         {movableLine(post(284)), movableLine(post(852)), box(284, 20.5f, 200, 40), box(852, 20.5f, 200, 40)}},
        {AREA,
         2,
         c + Vec2(-130, -90),
         c + Vec2(-10, -30),
         {floorWall(),
          movableLine({{478, 190},
                       {408, 190},
                       {408, 450},
                       {728, 450},
                       {728, 190},
                       {468, 190},
                       {468, 380},
                       {668, 380},
                       {668, 260},
                       {528, 260},
                       {528, 320},
                       {598, 320}})}},
        {AREA,
         3,
         {2 * W / 3 - 10, 80},
         {100, 80},
         {floorWall(), dynamicThing(coloured(boldLineAt(arch, Vec2(2 * W / 3 - 10, 310))))}},
        {AREA,
         4,
         n + Vec2(-150, 150),
         n + Vec2(150, 150),
         {boldLine({n - Vec2(200, 0), n + Vec2(0, 200), n + Vec2(200, 0)}), box(568, (H / 3 + 1) / 2, 200, H / 3)}},
        {AREA,
         5,
         {THIRD, 105},
         {q.x + 170, 95},
         {movableLine({q, q + Vec2(0, 200), q + Vec2(200, 200), q + Vec2(200, 0), q + Vec2(400.0f / 3, 0),
                       q + Vec2(400.0f / 3, 400.0f / 3), q + Vec2(200.0f / 3, 400.0f / 3), q + Vec2(200.0f / 3, 0)}),
          floorWall()}},
        {AREA, 6, {W / 6, 320}, cup + Vec2(-10, -45), joined({floorWall()}, filledGoblet(cup, 200, false))},
        {AREA,
         7,
         topCup + Vec2(-10, -45),
         {100, 80},
         joined({belt(topCup.x, 320, THIRD + 100), box(THIRD / 2 + 0.5f, 25.5f, THIRD, 50)},
                filledGoblet(topCup, 180, true))},
        {AREA,
         8,
         {418, 560},
         {718, 560},
         {movable(coloured(boldLineAt(wheel(), Vec2(568, 2 * H / 3)))),
          massed(tinted(disc(568, 2 * H / 3, 40), PALE_GREY), 5000)}},
        {AREA,
         9,
         {80, H / 3 + 30},
         {708, 490},
         {floorAt(568, H / 6), box(235.0f / 4, H / 6, 234, 40),
          noDraw(568, (H - 50 + 2 * H / 3) / 2 + 6, 2 * a - 20, H / 3 - 95),
          box(568 - 80 - a / 2 + 20, 440, a - 80, 30), box(568 - a - 5, 515, 30, 150), box(568, 590, 2 * a + 40, 30),
          box(568 + a + 5, 515, 30, 150), box(568 + 80 + a / 2 - 20, 440, a - 80, 30)}},
        {AREA,
         10,
         {286, 160},
         {750, 80},
         {box(326, 120, 200, 20), box(710, 40, 200, 20), boldLine({{326, 120}, {568, 540}, {710, 40}})}},
        {AREA,
         11,
         {936, 530},
         {568, 110},
         {floorWall(),
          boldLine({{0, 0},
                    {0, 500},
                    {458, 500},
                    {348, 390},
                    {348, 170},
                    {458, 60},
                    {678, 60},
                    {788, 170},
                    {788, 390},
                    {678, 500},
                    {1136, 500},
                    {1136, 0},
                    {0, 0}}),
          polygon({{0, 500}, {458, 500}, {348, 390}, {0, 390}}), polygon({{0, 390}, {348, 390}, {348, 170}, {0, 170}}),
          polygon({{0, 170}, {348, 170}, {458, 60}, {0, 60}}),
          polygon({{788, 390}, {1136, 390}, {1136, 170}, {788, 170}}),
          polygon({{788, 170}, {1136, 170}, {1136, 60}, {678, 60}}),
          polygon({{678, 500}, {1136, 500}, {1136, 390}, {788, 390}}), noDraw(568, 570, 1136, 140)}},
    };
    return lines;
}

class StoryStageArea24Test : public StoryStageFixture {};

TEST_F(StoryStageArea24Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area24Lines());
    // The goblet over the belt and its discs, all on the start list; the belt runs back.
    expectBeltSpeeds(AREA, {{7, {-400}}});
}

TEST_F(StoryStageArea24Test, TheWheelIsOneLineOf383Points)
{
    Level* level = AreaSelector::getStageInArea({AREA, 8});
    ASSERT_NE(level, nullptr);
    const std::vector<Node*> objects = stageObjects(level);
    ASSERT_EQ(objects.size(), 2u);
    // A disc at every point and a bar along every segment.
    EXPECT_EQ(objects[0]->getPhysicsBody()->getShapes().size(), 2u * 383u - 1u);
}

} // namespace
