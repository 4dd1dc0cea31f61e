#include "tests/game/system/GimmickFixture.h"

#include "game/area/AreaSelector.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/RotateFloor.h"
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
constexpr int WRITTEN_AREAS = 4;

// One object of a stage, in adding order: a box (the floor is a box too) by its centre and
// reported size, or a polygon by its points.
struct Thing {
    // A box by its reported size, a polygon by its outline, a gimmick or bold line by its
    // content size, a circle by its scale, a switch or rotating floor by its place alone.
    enum Kind { BOX, POLYGON, SIZED, CIRCLE, PLACED } kind;
    Vec2 position;
    Size size;
    std::vector<Vec2> points;
    // Made by the box factory in the static grey (the floor has its own look).
    bool grey = false;
    int z = 4;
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

Thing polygon(std::vector<Vec2> points, Vec2 at = Vec2(0.0f, 0.0f))
{
    return {Thing::POLYGON, at, Size(0.0f, 0.0f), std::move(points)};
}

Thing noDraw(float x, float y, float w, float h)
{
    return {Thing::SIZED, Vec2(x, y), Size(w, h), {}, false, 8};
}

Thing belt(float x, float y, float length)
{
    return {Thing::SIZED, Vec2(x, y), Size(length, 70.0f), {}};
}

// A bold line by the mean of its points and their bounding box.
Thing boldLine(const std::vector<Vec2>& points)
{
    Vec2 sum;
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& point : points) {
        sum = sum + point;
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    return {Thing::SIZED, sum * (1.0f / static_cast<float>(points.size())), Size(high.x - low.x, high.y - low.y), {}};
}

Thing laser(float x, float y, float length)
{
    return {Thing::SIZED, Vec2(x, y), Size(length, 24.0f), {}, false, 2};
}

Thing placed(float x, float y)
{
    return {Thing::PLACED, Vec2(x, y), Size(), {}, false, 0};
}

Thing circle(float x, float y, float radius)
{
    return {Thing::CIRCLE, Vec2(x, y), Size(2.0f * radius, 2.0f * radius), {}};
}

const float THIRD = 1136.0f / 3.0f;
const float LEDGE = THIRD - 80.0f;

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
        {1, 0, {284, 330}, {802, 330}, {box(802, 80, 668, 320)}},
        {1, 1, {268, 420}, {868, 420}, {floorWall(), polygon({{768, 60}, {368, 60}, {568, 400}}, {568, 300})}},
        {1, 2, {284, 432}, {852, 272}, {box(284, 370, 100, 80), box(852, 210, 100, 80)}},
        {1, 3, {304, 320}, {832, 320}, {box(309.83f, 280, LEDGE, 40), box(826.17f, 280, LEDGE, 40)}},
        {1, 4, {304, 360}, {832, 360}, {box(826.17f, 280, LEDGE, 40)}},
        {1, 5, {284, 362}, {852, 322}, {box(284, 150, 200, 300), box(852, 150, 200, 300)}},
        {1, 6, {408, 420}, {728, 420}, {polygon({{718, 290}, {568, 160}, {418, 290}, {568, 420}}, {568, 320})}},
        {1, 7, {142, 390}, {994, 390},
         {box(142, 185, 284, 370), box(994, 185, 284, 370), box(816.5f, 150, 71, 300), box(745.5f, 115, 71, 230),
          box(674.5f, 80, 71, 160)}},
        {1, 8, {189.33f, 470}, {946.67f, 83.33f}, {floorWall(), box(334, 428, 668, 40), box(802, 234, 668, 40)}},
        {1, 9, {227.2f, 535}, {908.8f, 215},
         {box(227.2f, 160, 60, 60), box(227.2f, 320, 60, 60), box(227.2f, 480, 60, 60), box(454.4f, 160, 60, 60),
          box(454.4f, 320, 60, 60), box(454.4f, 480, 60, 60), box(681.6f, 160, 60, 60), box(681.6f, 320, 60, 60),
          box(681.6f, 480, 60, 60), box(908.8f, 160, 60, 60), box(908.8f, 320, 60, 60), box(908.8f, 480, 60, 60)}},
        {1, 10, {568, 311}, {568, 62}, {box(568, 270, 318, 40), box(568, 20, 568, 40)}},
        {1, 11, {388, 377}, {748, 377},
         {floorWall(), boldLine({{368, 50}, {368, 350}, {768, 350}, {768, 50}}),
          boldLine({{418, 185}, {418, 285}, {518, 285}, {518, 185}, {418, 185}}), boldLine({{468, 285}, {468, 185}}),
          boldLine({{418, 235}, {518, 235}}), boldLine({{618, 50}, {618, 260}, {718, 260}, {718, 50}}),
          circle(698, 120, 5)}},
        {2, 0, {368, 85}, {768, 85}, {noDraw(568, 160, 568, 320), floorWall()}},
        {2, 1, {368, 85}, {768, 85}, {noDraw(568, 320, 568, 640), floorWall()}},
        {2, 2, {368, 360}, {768, 85}, {noDraw(568, 320, 568, 640), box(368, 320, 40, 40), floorWall()}},
        {2, 3, {268, 420}, {868, 85},
         {noDraw(568, 160, 1136, 320), box(209.5f, 30.5f, 418, 60), box(926.5f, 30.5f, 418, 60)}},
        {2, 4, {234, 82}, {836, 142},
         {polygon({{568, 60}, {681.6f, 120}, {1136, 120}, {1136, 60}}, {0, 60}), floorWall(),
          noDraw(852, 320, 568, 640)}},
        {2, 5, {218, 420}, {918, 85},
         {box(568, 60, 40, 320), box(568, 580, 40, 320), noDraw(872, 320, 568, 640), floorWall()}},
        {2, 6, {260, 374}, {876, 374},
         {belt(568, 322, THIRD), box(882.83f, 320, THIRD - 120, 64), box(251.17f, 320, THIRD - 120, 64)}},
        {2, 7, {142, 374}, {986, 242},
         {belt(508, 320, THIRD), box(985.03f, 32.5f, THIRD - 40, 64), box(150.97f, 320, THIRD - 40, 64)}},
        {2, 8, {518, 374}, {986, 242}, {belt(518, 320, THIRD), box(985.03f, 110.5f, THIRD - 40, 220)}},
        {2, 9, {426, 520}, {942.88f, 373}, {belt(418.67f, 320, THIRD), box(927.03f, 320, THIRD - 60, 62)}},
        {2, 10, {284, 375}, {100, 90}, {belt(284, 320, 568), belt(568, 35, 1136)}},
        {2, 11, {518, 374}, {986, 242}, {belt(518, 320, THIRD), box(985.03f, 110.5f, THIRD - 40, 220)}},
        {3, 0, {248, 283}, {718, 82},
         {floorWall(), laser(738, 215, 273), box(548, 110, 80, 220), box(1012, 110, 248, 220), box(254, 130, 508, 260),
          placed(548, 230)}},
        {3, 1, {568, 362}, {568, 62},
         {laser(573, 160, 558), box(568, 320, 468, 40), box(568, 20, 568, 40), box(142, 160, 284, 40),
          box(994, 160, 284, 40), placed(223, 190)}},
        {3, 2, {242, 460}, {852, 80},
         {box(192, 420, 384, 40), box(718, 220, 284, 40), box(852, 30, 568, 60), laser(304, 220, 568),
          laser(994, 220, 284), placed(668, 250)}},
        {3, 3, {284, 296}, {284, 85},
         {box(284, 252, 568, 40), box(1036, 160, 200, 220), laser(772, 252, 368), placed(916, 70), floorWall()}},
        {3, 4, {318, 420}, {818, 420}, {laser(568, 96, 1336), floorWall()}},
        {3, 5, {284, 320}, {852, 342}, {laser(568, 96, 1336), floorWall(), box(852, 160, 100, 320)}},
        {3, 6, {150, 328}, {986, 328}, {placed(568, 288), box(149.9f, 288, 198.8f, 40), box(986.1f, 288, 198.8f, 40)}},
        {3, 7, {150, 328}, {986, 328},
         {placed(416, 288), placed(720, 288), box(102.5f, 288, 284, 40), box(1033.5f, 288, 284, 40)}},
        {3, 8, {150, 328}, {986, 328},
         {placed(568, 236.8f), box(149.9f, 288, 198.8f, 40), box(986.1f, 288, 198.8f, 40)}},
        {3, 9, {150, 360}, {528, 60}, {placed(568, 320), box(82.5f, 320, 284, 40), box(528, 20, 284, 40)}},
        {3, 10, {150, 210}, {986, 330}, {placed(588, 170), box(1053.5f, 290, 284, 40), box(142.5f, 170, 284, 40)}},
        {3, 11, {284, 426}, {284, 82},
         {placed(862, 396.8f), placed(862, 50), box(274, 384, 568, 40), box(274, 40, 568, 40)}},
    };
    return lines;
}

// The stage objects a builder added: the solid children other than the balls.
std::vector<Node*> stageObjects(Level* level)
{
    std::vector<Node*> objects;
    for (Node* child : level->getChildren()) {
        // A rotating floor keeps its bodies on the board and pivot inside it.
        const bool solid = child->getPhysicsBody() != nullptr || dynamic_cast<RotateFloor*>(child) != nullptr;
        if (solid && dynamic_cast<Ball*>(child) == nullptr) {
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

class StoryStageTest : public GimmickFixture {};

TEST_F(StoryStageTest, EveryStageMatchesItsLines)
{
    for (const StageLines& expected : stageLines()) {
        const std::string name = "area " + std::to_string(expected.area) + " index " + std::to_string(expected.index);
        Level* level = AreaSelector::getStageInArea({expected.area, expected.index});
        ASSERT_NE(level, nullptr) << name;
        expectNear(level->getBalls()[0]->getPosition(), expected.blue, name + " blue");
        expectNear(level->getBalls()[1]->getPosition(), expected.pink, name + " pink");
        EXPECT_NE(level->getTutorial(), nullptr) << name;

        // Drawing order: by z order, then in adding order.
        std::vector<Node*> objects = stageObjects(level);
        std::stable_sort(objects.begin(), objects.end(),
                         [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        std::vector<Thing> things = expected.things;
        std::stable_sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.z < b.z; });
        ASSERT_EQ(objects.size(), things.size()) << name;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const Thing& thing = things[i];
            const std::string what = name + " object " + std::to_string(i);
            Node* object = objects[i];
            expectNear(object->getPosition(), thing.position, what);
            EXPECT_FLOAT_EQ(object->getRotation(), 0.0f) << what;
            if (object->getPhysicsBody() != nullptr) {
                EXPECT_FALSE(object->getPhysicsBody()->isDynamic()) << what;
            }
            EXPECT_EQ(object->getLocalZOrder(), thing.z) << what;
            if (thing.kind == Thing::BOX || thing.kind == Thing::SIZED) {
                EXPECT_NEAR(object->getContentSize().width, thing.size.width, TOLERANCE) << what;
                EXPECT_NEAR(object->getContentSize().height, thing.size.height, TOLERANCE) << what;
                if (thing.grey) {
                    const platform::Color3B colour = static_cast<platform::Sprite*>(object)->getColor();
                    EXPECT_EQ(colour, platform::Color3B(149, 149, 149)) << what;
                }
            } else if (thing.kind == Thing::CIRCLE) {
                EXPECT_NEAR(object->getScaleX(), thing.size.width, TOLERANCE) << what;
                EXPECT_NEAR(object->getScaleY(), thing.size.height, TOLERANCE) << what;
            } else if (thing.kind == Thing::POLYGON) {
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
