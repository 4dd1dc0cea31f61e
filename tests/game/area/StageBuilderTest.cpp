#include "tests/game/area/StoryStageLines.h"

#include "game/area/StageBuilder.h"
#include "game/area/stages/Area12.h"
#include "game/area/stages/Area13.h"
#include "game/area/stages/Area14.h"
#include "game/area/stages/Area16.h"
#include "game/area/stages/Area17.h"
#include "game/area/stages/Area19.h"
#include "game/area/stages/Area20.h"
#include "game/area/stages/Area22.h"
#include "game/area/stages/Area33.h"
#include "game/area/stages/Area34.h"
#include "game/area/stages/Area35.h"
#include "game/area/stages/Area36.h"
#include "game/area/stages/Area37.h"
#include "game/system/object/UnitSprite.h"
#include "platform/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace story_stage_lines;

namespace {

class StageBuilderTest : public StoryStageFixture {};

bool finite(Node* node)
{
    const platform::PhysicsBody* body = node->getPhysicsBody();
    return std::isfinite(node->getPosition().x) && std::isfinite(node->getPosition().y) &&
        std::isfinite(node->getRotation()) && std::isfinite(body->getMass()) && std::isfinite(body->getMoment());
}

// A mass set while the body is static is the mass it falls with; the other settings land on
// the node, and a line's masks become a drawn line's.
TEST_F(StageBuilderTest, SettingsApplyToTheMadeObject)
{
    StageBuilder stage;
    Node* weight = stage.circle(20, Vec2(300, 400), StageBuilder::STATIC_GREY, StageBuilder::Motion::MOVABLE);
    StageBuilder::with(weight).mass(5000).tint({168, 169, 169}).opacity(120).z(6).rotation(-30);
    Node* line = stage.greyLine({{0, 0}, {100, 0}, {100, 100}}, PrimitiveFactory::ROUND, StageBuilder::Motion::STATIC);
    StageBuilder::with(line).lineCategory().at(Vec2(500, 300));

    expectThing(
        weight,
        onZ(turned(withOpacity(tinted(massed(movable(disc(300, 400, 40)), 5000), {168, 169, 169}), 120), -30), 6),
        {weight}, "weight");
    // The mean of the points lands on the point: (200/3, 100/3) moves to (500, 300).
    expectThing(line, inLineCategory(boldLineBy(Vec2(500, 300), Size(100, 100))), {weight}, "line");
    scene->addChild(stage.level());
    stage.level()->start();
    EXPECT_TRUE(weight->getPhysicsBody()->isDynamic());
    EXPECT_FLOAT_EQ(weight->getPhysicsBody()->getMass(), 5000);
    EXPECT_FLOAT_EQ(static_cast<float>(cpBodyGetMass(weight->getPhysicsBody()->getCPBody())), 5000);
    stage.level()->removeFromParentAndCleanup(true);
}

// Settings on nothing, setObject on nothing and words given nothing change nothing.
TEST_F(StageBuilderTest, WordsGivenNothingDoNothing)
{
    StageBuilder::with(nullptr).mass(1).tint({1, 2, 3}).opacity(0).z(1).rotation(5).lineCategory().at(Vec2(1, 1));
    EXPECT_EQ(StageBuilder::setObject(nullptr, Vec2(1, 1), {1, 2, 3}), nullptr);
    StageBuilder stage;
    stage.noDrawAreaAbove(nullptr, 10);
    EXPECT_EQ(stage.level()->getChildren().size(), 2u);
}

// A node without a body is tinted and placed; one with a body is also held still.
TEST_F(StageBuilderTest, SetObjectSkipsTheBodyOfABodilessNode)
{
    Node* bare = Node::create();
    EXPECT_EQ(StageBuilder::setObject(bare, Vec2(40, 50), {168, 168, 168}), bare);
    EXPECT_EQ(bare->getColor(), platform::Color3B(168, 168, 168));
    EXPECT_EQ(bare->getPosition(), Vec2(40, 50));
    EXPECT_EQ(bare->getParent(), nullptr);
}

// Each area's setObject tints with the area's grey, holds the body and hands the node back
// without adding it.
TEST_F(StageBuilderTest, SetObjectTintsWithTheAreaGrey)
{
    using SetObject = Node* (*)(Node*, const Vec2&);
    const std::vector<std::pair<SetObject, platform::Color3B>> areas = {
        {Area12::setObject, {168, 168, 168}}, {Area13::setObject, {168, 168, 168}},
        {Area14::setObject, {149, 149, 149}}, {Area16::setObject, {168, 168, 168}},
        {Area17::setObject, {149, 149, 149}}, {Area19::setObject, {168, 168, 168}},
        {Area20::setObject, {149, 149, 149}}, {Area22::setObject, {149, 149, 149}},
        {Area33::setObject, {149, 149, 149}}, {Area34::setObject, {149, 149, 149}},
        {Area35::setObject, {149, 149, 149}}, {Area36::setObject, {149, 149, 149}},
        {Area37::setObject, {149, 149, 149}},
    };
    for (const auto& [setObject, tint] : areas) {
        Node* disc = PrimitiveFactory::createCircle(platform::Color4F(1, 1, 1, 1));
        ASSERT_TRUE(disc->getPhysicsBody()->isDynamic());
        EXPECT_EQ(setObject(disc, Vec2(40, 50)), disc);
        EXPECT_EQ(disc->getColor(), tint);
        EXPECT_FALSE(disc->getPhysicsBody()->isDynamic());
        EXPECT_EQ(disc->getPosition(), Vec2(40, 50));
        EXPECT_EQ(disc->getParent(), nullptr);
    }
}

// A stage one of whose objects could not be made builds no level at all.
TEST_F(StageBuilderTest, AStageMissingAnObjectBuildsNothing)
{
    const auto missing = [](StageBuilder& stage, int) {
        stage.floor();
        EXPECT_FALSE(stage.add(nullptr));
        stage.balls(Vec2(100, 100), Vec2(200, 100));
    };
    EXPECT_EQ(StageBuilder::build(11, 0, missing), nullptr);
    const auto whole = [](StageBuilder& stage, int) { stage.floor(); };
    EXPECT_NE(StageBuilder::build(11, 0, whole), nullptr);
}

// Lines that run back over a point or stand on one spot keep finite masses, moments and
// places, static, movable through the start and dynamic through a fall.
TEST_F(StageBuilderTest, BoldLinesWithRepeatedPointsStayFinite)
{
    const std::vector<std::vector<Vec2>> figures = {
        {{300, 300}, {300, 300}},
        {{400, 300}, {400, 300}, {500, 300}, {500, 300}, {400, 300}},
        {{600, 300}, {700, 400}, {600, 300}, {700, 400}},
    };
    StageBuilder stage;
    std::vector<Node*> lines;
    for (const auto& points : figures) {
        for (auto tips : {PrimitiveFactory::ROUND, PrimitiveFactory::SQUARE}) {
            for (auto motion :
                 {StageBuilder::Motion::STATIC, StageBuilder::Motion::MOVABLE, StageBuilder::Motion::DYNAMIC}) {
                lines.push_back(stage.boldLine(points, tips, 10, StageBuilder::STATIC_GREY, motion));
            }
        }
    }
    scene->addChild(stage.level());
    frames(60);
    stage.level()->start();
    frames(60);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(finite(lines[i])) << i;
        EXPECT_GT(lines[i]->getPhysicsBody()->getMass(), 0.0f) << i;
    }
    stage.level()->removeFromParentAndCleanup(true);
}

// Fill lines every second degree: below 270 from the vertical through the first point to
// the arc, so the first is one point; from 270 on from the arc to the vertical through the
// last point. All unseen, static, on the z order given.
TEST_F(StageBuilderTest, FillLinesRunFromTheArcToTheOuterVertical)
{
    const Vec2 centre(468, 520);
    const float radius = 640.0f * 2 / 3;
    const auto pointAt = [&](int degrees) {
        const float radians = degrees * 3.1415927f / 180;
        return Vec2(centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians));
    };
    for (const auto& [from, to, count] : {std::tuple(190, 260, 35), std::tuple(280, 350, 35)}) {
        StageBuilder stage;
        stage.fillLines(centre, radius, from, to, 10, 5);
        const std::vector<Node*> lines = stageChildren(stage.level());
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(count)) << from;
        for (int k = 0; k < count; ++k) {
            const Vec2 point = pointAt(from + 2 * k);
            const Vec2 outer(from < 270 ? pointAt(from).x : pointAt(to).x, point.y);
            expectThing(lines[static_cast<std::size_t>(k)], unseen(onZ(boldLine({outer, point}), 5)), {},
                        "fill line " + std::to_string(from + 2 * k));
        }
    }
}

TEST_F(StageBuilderTest, CornerListsLeaveTheirOpenSideUndrawn)
{
    const Vec2 centre(100, 50);
    const Size size(40, 20);
    // The undrawn side joins the last point to the first.
    const std::vector<std::pair<int, std::vector<Vec2>>> cases = {
        {0, {{120, 60}, {120, 40}, {80, 40}, {80, 60}}},
        {1, {{80, 40}, {80, 60}, {120, 60}, {120, 40}}},
        {2, {{120, 60}, {80, 60}, {80, 40}, {120, 40}}},
        {3, {{80, 60}, {120, 60}, {120, 40}, {80, 40}}},
        {4, {}},
        {-1, {}},
    };
    for (const auto& [orientation, expected] : cases) {
        const std::vector<Vec2> points = StageBuilder::cornerListByOrientation(centre, size, orientation);
        ASSERT_EQ(points.size(), expected.size()) << orientation;
        for (std::size_t i = 0; i < points.size(); ++i) {
            expectNear(points[i], expected[i], "orientation " + std::to_string(orientation));
        }
    }
}

} // namespace
