/*
 * Checks the twelve stages of area index 24 against a table written out by hand, then runs some of
 * them in a live scene. figure, yStand, wheel and the list builders supply Things for area25Lines,
 * which expectEveryStageMatches compares with the game's stages. The wheel test goes back to
 * wheel() to find where the ring's centre ends up. The gear test also covers the gear stage of
 * area index 23. In the running tests a level is added to the scene before it is started.
 */
#include "tests/game/area/StoryStageLines.h"

#include "core/PointUtils.h"
#include "platform/physics/PhysicsShapeCircle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace story_stage_lines;

namespace {

constexpr int AREA = 24;
constexpr float W = 1136.0f;
constexpr float H = 640.0f;
const platform::Color3B MOVABLE_BYTES(200, 200, 200);
const platform::Color3B PALE_GREY(168, 169, 169);

Thing figure(const std::vector<Vec2>& points, Thing::Motion motion)
{
    Thing thing = coloured(boldLine(points));
    thing.motion = motion;
    return thing;
}

// Seven points in one line: a fork 100 wide whose arms meet 100 below t, a stem down to 70 and a
// foot bar. The way back from the right arm's tip retraces the arm, as the line has no breaks.
// With t = 320 the arms meet at 220, and stage 1 places its balls at 288, between the arms of two
// such stands.
Thing yStand(float x, float t)
{
    return figure({{x - 50, t}, {x, t - 100}, {x + 50, t}, {x, t - 100}, {x, 70}, {x - 50, 70}, {x + 50, 70}},
                  Thing::DYNAMIC);
}

Vec2 ring(float radius, int degrees)
{
    const float radians = zf::core::RADIAN(static_cast<float>(degrees));
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The ring every degree, spokes 100 long at the diagonals, 140 at 90 degrees, hooked arms
// at 0 and 180 and a leg with its foot bar's ends taken at 40 radians off 270 degrees.
std::vector<Vec2> wheel()
{
    const float r = H / 6;
    const float reach = r + 200;
    std::vector<Vec2> points;
    for (int a = 0; a <= 360; ++a) {
        const Vec2 p = ring(r, a);
        points.push_back(p);
        const float radians = zf::core::RADIAN(static_cast<float>(a));
        const Vec2 s = ring(reach, a);
        std::vector<Vec2> spoke;
        if (a == 0 || a == 180) {
            spoke = {s, s + Vec2(0, 80), s};
        } else if (a == 90) {
            spoke = {{(r + 160) * std::cos(radians), (r + 140) * std::sin(radians)}};
        } else if (a == 270) {
            // Here 40 is taken as radians from 4.712389, three quarters of a turn. The cosines
            // come to -0.745 and 0.745, which with a reach of 306.67 puts the ends at -228.50 and
            // 228.50. As 40 degrees they would lie at about -197 and 197, so converting the angle
            // breaks the match.
            spoke = {s, {reach * std::cos(4.712389f - 40), s.y}, {reach * std::cos(4.712389f + 40), s.y}, s};
        } else if (a % 30 == 0 && a != 360) {
            spoke = {ring(r + 100, a)};
        }
        if (!spoke.empty()) {
            points.insert(points.end(), spoke.begin(), spoke.end());
            // Back to the rim, so that the next degree carries on from the ring. The 361 ring
            // points and the spokes' 31, made up of 4 + 4 at the hooked arms, 2 at 90, 5 at 270
            // and 2 for each of eight short spokes, give the 392 that the wheel test counts.
            points.push_back(p);
        }
    }
    return points;
}

// A goblet of the drawn lines' category with its foot 120 wide and its 27 movable discs.
std::vector<Thing> gobletOverBelt(float cx, std::vector<Thing> things)
{
    // things is a copy that grows and is handed back, so calls can be nested: the inner call's
    // belt, goblet and discs come before the outer's.
    things.push_back(belt(cx, 320, THIRD));
    things.push_back(movable(inLineCategory(coloured(boldLine({{cx - 200, 700},
                                                               {cx - 150, 550},
                                                               {cx, 550},
                                                               {cx, 370},
                                                               {cx - 60, 370},
                                                               {cx + 60, 370},
                                                               {cx, 370},
                                                               {cx, 550},
                                                               {cx + 150, 550},
                                                               {cx + 200, 700}})))));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 7; ++c) {
            // The place left free is (cx - 10, 580). For the group at cx = 100 that is (90, 580),
            // where stage 9 puts the blue ball.
            if (r != 0 || c != 3) {
                things.push_back(movable(
                    tinted(disc(cx - 130 + 40.0f * static_cast<float>(c), 580 + 40.0f * static_cast<float>(r), 40),
                           MOVABLE_BYTES)));
            }
        }
    }
    return things;
}

std::vector<Thing> weightRow(std::vector<Thing> things)
{
    for (int k = 0; k < 5; ++k) {
        things.push_back(
            massed(movable(tinted(disc(308 + 130.0f * static_cast<float>(k), 490, 80), MOVABLE_BYTES)), 1000));
    }
    return things;
}

const std::vector<StageLines>& area25Lines()
{
    std::vector<Vec2> arch;
    for (int a = 0; a <= 180; ++a) {
        arch.push_back(ring(THIRD + 100, a));
    }
    // The ledges of the chamber in stage 6 are a - 50 wide; the left one ends at x = 503 and the
    // right one begins at 633, an opening of 130. Pink at 468 starts above the left ledge.
    const float a = W / 6;
    static const std::vector<StageLines> lines = {
        {AREA,
         0,
         {80, 2 * H / 3 + 42},
         {1056, H / 3 + 42},
         {gear(THIRD, 2 * H / 3, 180, 0, 40), gear(2 * THIRD, H / 3, 180, 1, 40), box(70.5f, 2 * H / 3, 140, 40),
          box(1065.5f, H / 3, 140, 40)}},
        {AREA,
         1,
         {4 * a, 288},
         {2 * a, 288},
         {floorWall(), yStand(a, 420), yStand(2 * a, 320), yStand(3 * a, 520), yStand(4 * a, 320), yStand(5 * a, 420)}},
        {AREA,
         2,
         {284, 82},
         {852, 97},
         {floorWall(),
          figure({{822, 507}, {822, 397}, {752, 342}, {752, 67}, {952, 67}, {952, 342}, {882, 397}, {882, 507}},
                 Thing::DYNAMIC),
          dynamicThing(tinted(coloured(box(852, 527, 90, 20)), PALE_GREY))}},
        {AREA, 3, {618, 80}, {50, 80}, {floorWall(), movable(coloured(boldLineAt(arch, Vec2(618, 378))))}},
        {AREA,
         4,
         {THIRD, 270},
         {200, 2 * H / 3 + 40},
         {floorAt(1.5f * THIRD + 20, 2 * H / 3), box((THIRD + 1) / 2, 2 * H / 3, THIRD, 40),
          box((2 * THIRD + 1) / 2, 20, 2 * THIRD, 40),
          noDraw(a, 2 * H / 3 + 20 + (H / 3 - 20) / 2, THIRD, H / 3 - 20)}},
        {AREA,
         5,
         {284, 360},
         {994, 60},
         {leftWall(), rightWall(), noDraw(284, 480, 568, 320), noDraw(852, 160, 568, 320), box(284, 320, 568, 40),
          box(852, 20.5f, 568, 40)}},
        {AREA,
         6,
         {80, H / 3 + 40},
         {468, 490},
         {floorAt(568, H / 6), box(235.0f / 4, H / 6, 234, 40), box(503 - (a - 50) / 2, 440, a - 50, 30),
          box(THIRD, 515, 30, 150), box(568, 590, 2 * a + 30, 30), box(2 * THIRD, 515, 30, 150),
          box(633 + (a - 50) / 2, 440, a - 50, 30), noDraw(568, (H - 50 + 2 * H / 3) / 2 + 6, 2 * a - 20, H / 3 - 95)}},
        {AREA,
         7,
         {142, 120},
         {994, 120},
         weightRow({floorWall(), noDraw(568, 270, 736, 540), polygon({{368, 60}, {568, 320}, {768, 60}})})},
        {AREA,
         8,
         {a, 80},
         {5 * a, 80},
         {floorWall(), leftWall(), rightWall(), noDraw(a, 320, THIRD, 640), noDraw(5 * a, 320, THIRD, 640)}},
        {AREA, 9, {90, 580}, {568, 75}, gobletOverBelt(W + 250, gobletOverBelt(100, {box(568, 25.5f, 668, 50)}))},
        {AREA,
         10,
         {a, 390},
         {5 * a, 390},
         {box(a, 30.5f, 75, 60), box(5 * a, 30.5f, 75, 60), yStand(a, 410), yStand(5 * a, 410)}},
        {AREA,
         11,
         {418, 560},
         {718, 560},
         {movable(coloured(boldLineAt(wheel(), Vec2(568, 2 * H / 3)))),
          massed(tinted(disc(568, 2 * H / 3, 40), PALE_GREY), 5000)}},
    };
    return lines;
}

class StoryStageArea25Test : public StoryStageFixture {};

TEST_F(StoryStageArea25Test, EveryStageMatchesItsLines)
{
    expectEveryStageMatches(area25Lines());
    expectBeltSpeeds(AREA, {{9, {180, -400}}});
}

TEST_F(StoryStageArea25Test, TheWheelsFootBarTakesItsOffsetInRadians)
{
    Level* level = AreaSelector::getStageInArea({AREA, 11});
    ASSERT_NE(level, nullptr);
    Node* line = stageObjects(level).at(0);
    platform::PhysicsBody* body = line->getPhysicsBody();
    // A disc at each of the 392 points and a bar along each segment.
    ASSERT_EQ(body->getShapes().size(), 2u * 392u - 1u);
    std::vector<Vec2> points;
    for (platform::PhysicsShape* shape : body->getShapes()) {
        if (dynamic_cast<platform::PhysicsShapeCircle*>(shape) != nullptr) {
            // Unturned: the shapes sit about the node's place.
            points.push_back(line->getPosition() + shape->getOffset());
        }
    }
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
    const auto [bottom, top] =
        std::minmax_element(points.begin(), points.end(), [](const Vec2& a, const Vec2& b) { return a.y < b.y; });
    const Vec2 low(left->x, bottom->y);
    const Vec2 high(right->x, top->y);
    std::vector<float> footEnds;
    for (const Vec2& point : points) {
        if (std::fabs(point.y - low.y) < TOLERANCE) {
            footEnds.push_back(point.x);
        }
    }
    // Two-decimal figures: within half a hundredth and the rounding.
    constexpr float ROUNDED = 0.006f;
    // The box is 613.33 wide, twice the reach of 306.67, and 553.34 high: 306.67 down to the foot
    // plus 246.67 up to the tip of the spoke at 90 degrees. It does not lie evenly about x = 568,
    // because the line is placed by the mean of its points.
    EXPECT_NEAR(low.x, 261.06f, ROUNDED);
    EXPECT_NEAR(high.x, 874.39f, ROUNDED);
    EXPECT_NEAR(low.y, 122.09f, ROUNDED);
    EXPECT_NEAR(high.y, 675.43f, ROUNDED);
    // The ring's centre lies where the points' mean is moved from.
    const Vec2 centre = Vec2(568, 2 * H / 3) + aroundMean(wheel())[0] - wheel()[0];
    ASSERT_FALSE(footEnds.empty());
    // aroundMean moves the points by one common shift, so the first point is enough to find it,
    // and wheel() has its ring centred on zero. Measured from that centre, the foot's ends are the
    // plain products of reach and cosine.
    EXPECT_NEAR(*std::min_element(footEnds.begin(), footEnds.end()) - centre.x, -228.50f, ROUNDED);
    EXPECT_NEAR(*std::max_element(footEnds.begin(), footEnds.end()) - centre.x, 228.50f, ROUNDED);
}

// A gear of a stage and the way a ball dropped on its top is thrown.
struct GearCase {
    int area;
    int index;
    std::size_t gear;
    // 1 where the gear turns clockwise and throws the ball to the right, -1 for the opposite.
    // Multiplying by it lets one greater-than check serve both directions.
    float throwSign;
};

TEST_F(StoryStageArea25Test, GearsTurnWhileStaticAndThrowABallThatLandsOnThem)
{
    const std::vector<GearCase> cases {{23, 0, 0, 1}, {AREA, 0, 0, 1}, {AREA, 0, 1, -1}};
    for (const GearCase& expected : cases) {
        const std::string name = stageName(expected.area, expected.index) + " gear " + std::to_string(expected.gear);
        Level* level = AreaSelector::getStageInArea({expected.area, expected.index});
        ASSERT_NE(level, nullptr) << name;
        const std::vector<Gear*> gears = childrenOf<Gear>(level);
        ASSERT_GT(gears.size(), expected.gear) << name;
        Gear* gear = gears[expected.gear];
        // Clear of the spokes, which reach a diameter out.
        const Vec2 above = gear->getPosition() + Vec2(0, gear->getContentSize().width * 1.3f);
        // The ball is set over the gear under test, not where the stage puts it, and before the
        // scene runs, so it is waiting there when the level starts.
        level->setBluePos(above);
        scene->addChild(level);
        frames(30);
        // Direction 0 turns clockwise, the other way anticlockwise.
        EXPECT_GT(gear->getRotation() * expected.throwSign, 5.0f) << name;
        EXPECT_FALSE(gear->getPhysicsBody()->isDynamic()) << name;
        level->start();
        frames(120);
        Ball* blue = level->getBalls()[0];
        EXPECT_GT((blue->getPositionX() - above.x) * expected.throwSign, 20.0f) << name;
        // Taken out so that the next case runs in a scene without this level.
        level->removeFromParentAndCleanup(true);
    }
}

// Every position, angle, mass and moment of a level and its bodies is a number.
void expectAllFinite(Level* level, const std::string& when)
{
    for (Node* child : level->getChildren()) {
        EXPECT_TRUE(std::isfinite(child->getPositionX()) && std::isfinite(child->getPositionY()) &&
                    std::isfinite(child->getRotation()))
            << when;
        // Looks at direct children only; one without a body still has its place and angle checked.
        if (platform::PhysicsBody* body = child->getPhysicsBody()) {
            EXPECT_TRUE(std::isfinite(body->getMass()) && std::isfinite(body->getMoment())) << when;
        }
    }
}

TEST_F(StoryStageArea25Test, TheGobletGroupOffTheLevelRunsAMinuteWithoutBreakingAnything)
{
    Level* level = AreaSelector::getStageInArea({AREA, 9});
    ASSERT_NE(level, nullptr);
    const std::vector<Node*> listed(level->getStartDynamicNodes().begin(), level->getStartDynamicNodes().end());
    // Two goblets, each with 27 discs, make 2 * 28 = 56. The goblet at W + 250 spans 1186 to 1586
    // and so lies wholly to the right of the level's 1136.
    ASSERT_EQ(listed.size(), 56u);
    scene->addChild(level);
    level->start();
    frames(60 * 60);
    expectAllFinite(level, "a minute after the start");
}

} // namespace
