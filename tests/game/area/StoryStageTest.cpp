#include "tests/game/system/StageWorldFixture.h"

#include "game/area/AreaSelector.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using platform::Node;
using platform::Size;
using platform::Vec2;

namespace {

constexpr float TOLERANCE = 0.01f;
// Areas whose stages are written.
constexpr int WRITTEN_AREAS = 2;

// One object of a stage, in adding order: a box (the floor is a box too) by its centre and
// reported size, or a polygon by its points.
struct Thing {
    enum Kind { BOX, POLYGON } kind;
    Vec2 position;
    Size size;
    std::vector<Vec2> points;
    // Made by the box factory in the static grey (the floor has its own look).
    bool grey = false;
};

struct StageLines {
    int area;
    int index;
    Vec2 blue;
    Vec2 pink;
    std::vector<Thing> things;
};

Thing box(float x, float y, float w, float h)
{
    return {Thing::BOX, Vec2(x, y), Size(w + 1.0f, h + 1.0f), {}, true};
}

Thing floorWall()
{
    return {Thing::BOX, Vec2(568.0f, 30.0f), Size(1136.0f, 60.0f), {}};
}

Thing polygon(std::vector<Vec2> points)
{
    return {Thing::POLYGON, Vec2(0.0f, 0.0f), Size(0.0f, 0.0f), std::move(points)};
}

const float THIRD = 1136.0f / 3.0f;

const std::vector<StageLines>& stageLines()
{
    static const std::vector<StageLines> lines = {
        {0, 0, {318, 420}, {818, 420}, {floorWall()}},
        {0, 1, {318, 420}, {818, 80}, {floorWall()}},
        {0, 2, {318, 80}, {818, 80}, {floorWall()}},
        {0, 3, {318, 420}, {818, 420}, {polygon({{388, 58}, {568, 270}, {748, 58}}), floorWall()}},
        {0, 4, {234, 222}, {836, 80}, {polygon({{0, 60}, {0, 200}, {THIRD, 200}, {568, 60}}), floorWall()}},
        {0, 5, {370, 80}, {766, 80}, {box(174, 103, 348, 90), box(962, 103, 348, 90), floorWall()}},
        {0, 6, {284, 400}, {852, 140}, {floorWall(), box(204, 218, 408, 320), box(932, 88, 408, 60)}},
        {0, 7, {234, 80}, {936, 192}, {polygon({{468, 60}, {752, 170}, {752, 60}}), box(944, 85, 384, 170), floorWall()}},
        {0, 8, {THIRD, 442}, {2 * THIRD, 112},
         {box(568 - (THIRD + 1) / 2, 210.5f, THIRD, 420), box(568 + (THIRD + 1) / 2, 45.5f, THIRD, 90)}},
        {0, 9, {284, 342}, {852, 342}, {box(284, 300, 268, 40), box(852, 300, 268, 40), floorWall()}},
        {0, 10, {292, 222}, {844, 222},
         {box(157, 100, 314, 200), box(385, 80, 142, 160), box(979, 100, 314, 200), box(751, 80, 142, 160)}},
        {0, 11, {568, 292.5f}, {568, 80}, {box(568, 250, 368, 40), floorWall()}},
    };
    return lines;
}

// The stage objects a builder added: the children with bodies other than the balls.
std::vector<Node*> stageObjects(Level* level)
{
    std::vector<Node*> objects;
    for (Node* child : level->getChildren()) {
        if (child->getPhysicsBody() != nullptr && dynamic_cast<Ball*>(child) == nullptr) {
            objects.push_back(child);
        }
    }
    return objects;
}

void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
}

std::vector<Vec2> polygonPoints(Node* node)
{
    for (platform::PhysicsShape* shape : node->getPhysicsBody()->getShapes()) {
        if (auto* polygonShape = dynamic_cast<platform::PhysicsShapePolygon*>(shape)) {
            return polygonShape->getPoints();
        }
    }
    return {};
}

std::vector<Vec2> aroundMean(std::vector<Vec2> points)
{
    Vec2 mean;
    for (const Vec2& point : points) {
        mean = mean + point;
    }
    mean = mean * (1.0f / static_cast<float>(points.size()));
    for (Vec2& point : points) {
        point = point - mean;
    }
    return points;
}

// The same outline, whatever corner the body starts from and wherever it keeps its origin.
bool sameShape(std::vector<Vec2> actual, std::vector<Vec2> expected)
{
    if (actual.empty() || actual.size() != expected.size()) {
        return false;
    }
    actual = aroundMean(std::move(actual));
    expected = aroundMean(std::move(expected));
    const auto matches = [&expected](const std::vector<Vec2>& candidate) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (std::fabs(candidate[i].x - expected[i].x) >= TOLERANCE ||
                std::fabs(candidate[i].y - expected[i].y) >= TOLERANCE) {
                return false;
            }
        }
        return true;
    };
    // Either winding, any starting corner.
    for (int winding = 0; winding < 2; ++winding) {
        for (std::size_t turn = 0; turn < actual.size(); ++turn) {
            if (matches(actual)) {
                return true;
            }
            std::rotate(actual.begin(), actual.begin() + 1, actual.end());
        }
        std::reverse(actual.begin(), actual.end());
    }
    return false;
}

class StoryStageTest : public StageWorldFixture {};

TEST_F(StoryStageTest, EveryStageMatchesItsLines)
{
    for (const StageLines& expected : stageLines()) {
        const std::string name = "area " + std::to_string(expected.area) + " index " + std::to_string(expected.index);
        Level* level = AreaSelector::getStageInArea({expected.area, expected.index});
        ASSERT_NE(level, nullptr) << name;
        expectNear(level->getBalls()[0]->getPosition(), expected.blue, name + " blue");
        expectNear(level->getBalls()[1]->getPosition(), expected.pink, name + " pink");
        EXPECT_NE(level->getTutorial(), nullptr) << name;

        const std::vector<Node*> objects = stageObjects(level);
        ASSERT_EQ(objects.size(), expected.things.size()) << name;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const Thing& thing = expected.things[i];
            const std::string what = name + " object " + std::to_string(i);
            Node* object = objects[i];
            expectNear(object->getPosition(), thing.position, what);
            EXPECT_FLOAT_EQ(object->getRotation(), 0.0f) << what;
            EXPECT_FALSE(object->getPhysicsBody()->isDynamic()) << what;
            EXPECT_EQ(object->getLocalZOrder(), 4) << what;
            if (thing.kind == Thing::BOX) {
                EXPECT_NEAR(object->getContentSize().width, thing.size.width, TOLERANCE) << what;
                EXPECT_NEAR(object->getContentSize().height, thing.size.height, TOLERANCE) << what;
                if (thing.grey) {
                    const platform::Color3B colour = static_cast<platform::Sprite*>(object)->getColor();
                    EXPECT_EQ(colour, platform::Color3B(149, 149, 149)) << what;
                }
            } else {
                ASSERT_NE(dynamic_cast<platform::DrawNode*>(object), nullptr) << what;
                EXPECT_TRUE(sameShape(polygonPoints(object), thing.points)) << what;
            }
        }
        EXPECT_TRUE(level->getStartDynamicNodes().empty()) << name;
    }
}

TEST_F(StoryStageTest, IndexesOutsideAnAreaAndUnknownAreasBuildNothing)
{
    for (const stage::Information& stage : {stage::Information(0, -1), stage::Information(0, 12),
                                            stage::Information(-1, 0), stage::Information(43, 0)}) {
        EXPECT_EQ(AreaSelector::getStageInArea(stage), nullptr) << stage.area << "/" << stage.stage;
    }
    EXPECT_EQ(AreaSelector::getStageNumInArea(0), 12);
    EXPECT_EQ(AreaSelector::getStageNumInArea(42), 12);
    EXPECT_EQ(AreaSelector::getStageNumInArea(43), 0);
    EXPECT_EQ(AreaSelector::getStageNumInArea(-1), 0);
}

// Every written stage in a running world: finite positions, the balls held where they
// were put through ten seconds before the start, and the start list dynamic after it.
TEST_F(StoryStageTest, StagesStandStillUntilTheStart)
{
    for (int area = 0; area < WRITTEN_AREAS; ++area) {
        for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
            const std::string name = "area " + std::to_string(area) + " index " + std::to_string(index);
            Level* level = AreaSelector::getStageInArea({area, index});
            ASSERT_NE(level, nullptr) << name;
            scene->addChild(level);
            std::vector<Vec2> placed;
            for (Ball* ball : level->getBalls()) {
                placed.push_back(ball->getPosition());
            }
            for (Node* child : level->getChildren()) {
                EXPECT_TRUE(std::isfinite(child->getPosition().x) && std::isfinite(child->getPosition().y)) << name;
            }
            frames(600);
            for (std::size_t i = 0; i < placed.size(); ++i) {
                expectNear(level->getBalls()[i]->getPosition(), placed[i], name + " ball");
            }
            level->start();
            for (Node* node : level->getStartDynamicNodes()) {
                EXPECT_TRUE(node->getPhysicsBody()->isDynamic()) << name;
            }
            for (Ball* ball : level->getBalls()) {
                EXPECT_TRUE(ball->getPhysicsBody()->isDynamic()) << name;
            }
            level->removeFromParentAndCleanup(true);
        }
    }
}

} // namespace
