#pragma once

#include "tests/game/system/GimmickFixture.h"

#include "game/area/AreaSelector.h"
#include "game/area/hint/TutorialLayer.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/BeltConveyor.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/Gear.h"
#include "game/system/object/Lift.h"
#include "game/system/object/RotateFloor.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// The written lines of story stages and their comparison with the built levels.
namespace story_stage_lines {

using platform::Node;
using platform::Size;
using platform::Vec2;

constexpr float TOLERANCE = 0.01f;

namespace masks = PhysicsBitmaskConstants;

// One object of a stage, in adding order.
struct Thing {
    // A box by its reported size, a polygon by its outline, a gimmick or bold line by its
    // content size, a circle by its scale, a switch or rotating floor by its place alone, a
    // painted polygon by its place and the count of its outline's points, a lift by its
    // platform's size, start and end and its run's duration, a gear by its diameter,
    // direction and tooth size.
    enum Kind { BOX, POLYGON, SIZED, CIRCLE, PLACED, PAINTED, LIFT, GEAR } kind;
    enum Motion { STATIC, MOVABLE, DYNAMIC };
    Vec2 position;
    Size size;
    std::vector<Vec2> points;
    // Made by the box factory in the static grey (the floor has its own look).
    bool grey = false;
    int z = 4;
    float rotation = 0.0f;
    Motion motion = STATIC;
    // The node's own colour, where the builder tints it.
    std::optional<platform::Color3B> colour = std::nullopt;
    // The node's class.
    std::string className = "platform::Sprite";
    // The masks of the node's body; none for a node without one.
    const PhysicsBitmask* masks = &masks::Obstacle;
    std::uint8_t opacity = 255;
    // The body's mass, where the builder sets one.
    std::optional<float> mass = std::nullopt;
    // A lift's one-way run in seconds.
    float duration = 0.0f;
    Gear::Direction direction = 0;
    float toothSize = 0.0f;
    // A fade-out block's fade time; its body sits on an inner node.
    std::optional<float> fadeSeconds = std::nullopt;
};

// The same thing as another class, with the masks of that kind of body or none.
inline Thing ofClass(Thing thing, std::string className, const PhysicsBitmask* bodyMasks)
{
    thing.className = std::move(className);
    thing.masks = bodyMasks;
    return thing;
}

struct StageLines {
    int area;
    int index;
    Vec2 blue;
    Vec2 pink;
    std::vector<Thing> things;
};

inline Thing box(float x, float y, float w, float h)
{
    return {Thing::BOX, Vec2(x, y), Size(w + 1.0f, h + 1.0f), {}, true};
}

inline Thing wallAt(float x, float y, float w, float h)
{
    return ofClass({Thing::BOX, Vec2(x, y), Size(w, h), {}}, "Box", &masks::Obstacle);
}

inline Thing floorWall()
{
    return wallAt(568.0f, 30.0f, 1136.0f, 60.0f);
}

inline Thing leftWall()
{
    return wallAt(15.0f, 320.0f, 30.0f, 640.0f);
}

inline Thing rightWall()
{
    return wallAt(1121.0f, 320.0f, 30.0f, 640.0f);
}

// The plain node holding a set of walls.
inline Thing wallNode()
{
    return ofClass({Thing::PLACED, Vec2(0.0f, 0.0f), Size(), {}, false, 0}, "platform::Node", nullptr);
}

inline Thing polygon(std::vector<Vec2> points, Vec2 at = Vec2(0.0f, 0.0f))
{
    return ofClass({Thing::POLYGON, at, Size(0.0f, 0.0f), std::move(points)}, "platform::DrawNode", &masks::Obstacle);
}

// A painted polygon of that many outline points, in the static grey, without a body.
inline Thing painted(std::size_t pointCount, int z = 5)
{
    Thing thing = ofClass({Thing::PAINTED, Vec2(0.0f, 0.0f), Size(), std::vector<Vec2>(pointCount), false, z},
                          "platform::DrawNode", nullptr);
    return thing;
}

// A disc drawn at a point, without a body.
inline Thing drawnDot(float x, float y)
{
    return ofClass({Thing::PLACED, Vec2(x, y), Size(), {}, false, 4}, "platform::DrawNode", nullptr);
}

inline Thing noDraw(float x, float y, float w, float h)
{
    return ofClass({Thing::SIZED, Vec2(x, y), Size(w, h), {}, false, 8}, "CantTouchArea", &masks::CantTouchArea);
}

inline Thing belt(float x, float y, float length)
{
    return ofClass({Thing::SIZED, Vec2(x, y), Size(length, 70.0f), {}}, "BeltConveyor", &masks::BeltConveyer);
}

// A lift whose platform of that size starts at start and runs to end and back.
inline Thing lift(Size platformSize, Vec2 start, Vec2 end, float duration)
{
    Thing thing = ofClass({Thing::LIFT, start, platformSize, {start, end}, false, 0}, "Lift", &masks::Lift);
    thing.duration = duration;
    return thing;
}

// A gear turning on the spot in the static grey.
inline Thing gear(float x, float y, float diameter, Gear::Direction direction, float toothSize)
{
    Thing thing = ofClass({Thing::GEAR, Vec2(x, y), Size(diameter, diameter), {}}, "Gear", &masks::Obstacle);
    thing.direction = direction;
    thing.toothSize = toothSize;
    return thing;
}

// A bold line by the mean of its points and their bounding box.
inline Thing boldLine(const std::vector<Vec2>& points)
{
    Vec2 sum;
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& point : points) {
        sum = sum + point;
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    return ofClass(
        {Thing::SIZED, sum * (1.0f / static_cast<float>(points.size())), Size(high.x - low.x, high.y - low.y), {}},
        "platform::DrawNode", &masks::Obstacle);
}

// A bold line by its place and content size alone.
inline Thing boldLineBy(Vec2 position, Size size)
{
    return ofClass({Thing::SIZED, position, size, {}}, "platform::DrawNode", &masks::Obstacle);
}

// The same bold line with its node moved to a point after creation.
inline Thing boldLineAt(const std::vector<Vec2>& points, Vec2 at)
{
    Thing thing = boldLine(points);
    thing.position = at;
    return thing;
}

// A fade-out block by its centre, its size and its fade time.
inline Thing fadeOutBlock(float x, float y, float w, float h, float seconds)
{
    Thing thing = ofClass({Thing::SIZED, Vec2(x, y), Size(w, h), {}, false, 3}, "FadeOutObject", nullptr);
    thing.fadeSeconds = seconds;
    return thing;
}

inline Thing laser(float x, float y, float length)
{
    return ofClass({Thing::SIZED, Vec2(x, y), Size(length, 24.0f), {}, false, 2}, "Laser", &masks::Laser);
}

inline Thing switchAt(float x, float y)
{
    return ofClass({Thing::PLACED, Vec2(x, y), Size(), {}, false, 0}, "Switch", &masks::Switch);
}

// A rotating floor keeps its bodies on the board and pivot inside it.
inline Thing floorAt(float x, float y)
{
    return ofClass({Thing::PLACED, Vec2(x, y), Size(), {}, false, 0}, "RotateFloor", nullptr);
}

inline Thing circle(float x, float y, float radius)
{
    return ofClass({Thing::CIRCLE, Vec2(x, y), Size(2.0f * radius, 2.0f * radius), {}}, "UnitSprite", &masks::Obstacle);
}

// A circle given by its diameter.
inline Thing disc(float x, float y, float diameter)
{
    return circle(x, y, diameter / 2.0f);
}

// The same thing held until the start, then dynamic.
inline Thing movable(Thing thing)
{
    thing.motion = Thing::MOVABLE;
    return thing;
}

// The same thing dynamic from the first step.
inline Thing dynamicThing(Thing thing)
{
    thing.motion = Thing::DYNAMIC;
    return thing;
}

// The same thing made in another look than the static grey.
inline Thing coloured(Thing thing)
{
    thing.grey = false;
    return thing;
}

inline Thing tinted(Thing thing, const platform::Color3B& colour)
{
    thing.colour = colour;
    return thing;
}

inline Thing massed(Thing thing, float mass)
{
    thing.mass = mass;
    return thing;
}

// The same thing at opacity 0: felt but not seen.
inline Thing unseen(Thing thing)
{
    thing.opacity = 0;
    return thing;
}

inline Thing withOpacity(Thing thing, std::uint8_t opacity)
{
    thing.opacity = opacity;
    return thing;
}

inline Thing onZ(Thing thing, int z)
{
    thing.z = z;
    return thing;
}

inline Thing turned(Thing thing, float degrees)
{
    thing.rotation = degrees;
    return thing;
}

// The same thing with the masks of a drawn line.
inline Thing inLineCategory(Thing thing)
{
    thing.masks = &masks::Line;
    return thing;
}

// A decimal share of the level's width or height, worked out in double and kept in float.
inline float ofWidth(double fraction)
{
    return static_cast<float>(fraction * 1136.0);
}

inline float ofHeight(double fraction)
{
    return static_cast<float>(fraction * 640.0);
}

// A third of the level's width.
inline const float THIRD = 1136.0f / 3.0f;

// Every child a builder added: all but the balls.
inline std::vector<Node*> stageChildren(Level* level)
{
    std::vector<Node*> children;
    for (Node* child : level->getChildren()) {
        if (dynamic_cast<Ball*>(child) == nullptr) {
            children.push_back(child);
        }
    }
    return children;
}

// The stage objects a builder added: the solid children other than the balls.
inline std::vector<Node*> stageObjects(Level* level)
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

// The children of one kind, in adding order.
template <typename T>
std::vector<T*> childrenOf(Level* level)
{
    std::vector<T*> found;
    for (Node* child : level->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The signed speeds of a level's belts in adding order: a belt made the other way runs back.
inline std::vector<int> beltSpeeds(Level* level)
{
    std::vector<int> speeds;
    for (BeltConveyor* belt : childrenOf<BeltConveyor>(level)) {
        speeds.push_back(belt->getSpeed());
    }
    return speeds;
}

// Each stage index with the signed speeds of its belts.
inline void expectBeltSpeeds(int area, const std::vector<std::pair<int, std::vector<int>>>& stages)
{
    for (const auto& [index, speeds] : stages) {
        Level* level = AreaSelector::getStageInArea({area, index});
        ASSERT_NE(level, nullptr) << index;
        EXPECT_EQ(beltSpeeds(level), speeds) << index;
    }
}

inline void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
}

inline std::vector<Vec2> polygonPoints(Node* node)
{
    for (platform::PhysicsShape* shape : node->getPhysicsBody()->getShapes()) {
        if (auto* polygonShape = dynamic_cast<platform::PhysicsShapePolygon*>(shape)) {
            return polygonShape->getPoints();
        }
    }
    return {};
}

inline std::vector<Vec2> aroundMean(std::vector<Vec2> points)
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
inline bool sameShape(std::vector<Vec2> actual, std::vector<Vec2> expected)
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

// The class of a node as written in the source.
inline std::string classOf(const Node* node)
{
    const char* mangled = typeid(*node).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 ? std::string(readable.get()) : std::string(mangled);
}

inline void expectMasks(Node* object, const Thing& thing, const std::string& what)
{
    platform::PhysicsBody* body = object->getPhysicsBody();
    if (thing.masks == nullptr) {
        EXPECT_EQ(body, nullptr) << what;
        return;
    }
    ASSERT_NE(body, nullptr) << what;
    platform::PhysicsBody* written = platform::PhysicsBody::create();
    thing.masks->setToPhysicsBody(written);
    EXPECT_EQ(body->getCategoryBitmask(), written->getCategoryBitmask()) << what;
    EXPECT_EQ(body->getContactTestBitmask(), written->getContactTestBitmask()) << what;
    EXPECT_EQ(body->getCollisionBitmask(), written->getCollisionBitmask()) << what;
    if (thing.mass) {
        EXPECT_FLOAT_EQ(body->getMass(), *thing.mass) << what;
    }
}

inline std::string stageName(int area, int index)
{
    return "area " + std::to_string(area) + " index " + std::to_string(index);
}

inline void expectThing(Node* object, const Thing& thing, const std::vector<Node*>& startList, const std::string& what)
{
    EXPECT_EQ(classOf(object), thing.className) << what;
    // A lift keeps its body on its platform, which it moves inside itself.
    auto* lift = dynamic_cast<Lift*>(object);
    Node* bodied = lift != nullptr ? lift->getPlatform() : object;
    expectMasks(bodied, thing, what);
    EXPECT_EQ(object->getOpacity(), thing.opacity) << what;
    expectNear(bodied->getPosition(), thing.position, what);
    EXPECT_NEAR(object->getRotation(), thing.rotation, TOLERANCE) << what;
    if (bodied->getPhysicsBody() != nullptr) {
        EXPECT_EQ(bodied->getPhysicsBody()->isDynamic(), thing.motion == Thing::DYNAMIC) << what;
    }
    const bool listed = std::find(startList.begin(), startList.end(), object) != startList.end();
    EXPECT_EQ(listed, thing.motion == Thing::MOVABLE) << what;
    EXPECT_EQ(object->getLocalZOrder(), thing.z) << what;
    if (thing.colour) {
        EXPECT_EQ(object->getColor(), *thing.colour) << what;
    }
    if (thing.fadeSeconds) {
        // The fade time as given, and a static body of the block's size in its category.
        auto* block = dynamic_cast<FadeOutObject*>(object);
        ASSERT_NE(block, nullptr) << what;
        EXPECT_FLOAT_EQ(block->getFadeSeconds(), *thing.fadeSeconds) << what;
        ASSERT_NE(block->getBodyHolder(), nullptr) << what;
        Thing inner = thing;
        inner.masks = &masks::FadeOutObject;
        expectMasks(block->getBodyHolder(), inner, what + " body");
        EXPECT_FALSE(block->getBodyHolder()->getPhysicsBody()->isDynamic()) << what;
        expectNear(block->getBodyHolder()->getPosition(), Vec2(thing.size.width / 2, thing.size.height / 2), what);
    }
    if (thing.kind == Thing::BOX || thing.kind == Thing::SIZED) {
        EXPECT_NEAR(object->getContentSize().width, thing.size.width, TOLERANCE) << what;
        EXPECT_NEAR(object->getContentSize().height, thing.size.height, TOLERANCE) << what;
        if (thing.grey) {
            const platform::Color3B colour = static_cast<platform::Sprite*>(object)->getColor();
            EXPECT_EQ(colour, platform::Color3B(149, 149, 149)) << what;
        }
    } else if (thing.kind == Thing::LIFT) {
        ASSERT_NE(lift, nullptr) << what;
        expectNear(object->getPosition(), Vec2(0.0f, 0.0f), what + " lift node");
        EXPECT_NEAR(lift->getSize().width, thing.size.width, TOLERANCE) << what;
        EXPECT_NEAR(lift->getSize().height, thing.size.height, TOLERANCE) << what;
        expectNear(lift->getMove(), thing.points[1] - thing.points[0], what + " move");
        EXPECT_FLOAT_EQ(lift->getDuration(), thing.duration) << what;
    } else if (thing.kind == Thing::GEAR) {
        auto* gear = dynamic_cast<Gear*>(object);
        ASSERT_NE(gear, nullptr) << what;
        EXPECT_NEAR(object->getContentSize().width, thing.size.width, TOLERANCE) << what;
        EXPECT_EQ(gear->getDirection(), thing.direction) << what;
        EXPECT_FLOAT_EQ(gear->getToothSize(), thing.toothSize) << what;
    } else if (thing.kind == Thing::CIRCLE) {
        EXPECT_NEAR(object->getScaleX(), thing.size.width, TOLERANCE) << what;
        EXPECT_NEAR(object->getScaleY(), thing.size.height, TOLERANCE) << what;
    } else if (thing.kind == Thing::POLYGON) {
        ASSERT_NE(dynamic_cast<platform::DrawNode*>(object), nullptr) << what;
        EXPECT_TRUE(sameShape(polygonPoints(object), thing.points)) << what;
    } else if (thing.kind == Thing::PAINTED) {
        // One filled polygon through every outline point.
        auto* drawn = dynamic_cast<platform::DrawNode*>(object);
        ASSERT_NE(drawn, nullptr) << what;
        EXPECT_EQ(drawn->getVertexCount(), thing.points.size()) << what;
    }
}

// Only the stages up to the last hinted one carry a hint layer.
inline bool hasHint(int area, int index)
{
    return 12 * area + index + 1 <= TutorialLayer::LAST_HINTED_STAGE;
}

// The built stage against its lines: the balls, the hint, and every object in drawing
// order (by z order, then in adding order) with its place, turn, size, look and motion.
inline void expectStageMatches(const StageLines& expected)
{
    const std::string name = stageName(expected.area, expected.index);
    Level* level = AreaSelector::getStageInArea({expected.area, expected.index});
    ASSERT_NE(level, nullptr) << name;
    expectNear(level->getBalls()[0]->getPosition(), expected.blue, name + " blue");
    expectNear(level->getBalls()[1]->getPosition(), expected.pink, name + " pink");
    EXPECT_EQ(level->getTutorial() != nullptr, hasHint(expected.area, expected.index)) << name;

    std::vector<Node*> objects = stageChildren(level);
    std::stable_sort(objects.begin(), objects.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    std::vector<Thing> things = expected.things;
    std::stable_sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.z < b.z; });
    ASSERT_EQ(objects.size(), things.size()) << name;
    const platform::Vector<Node*>& starting = level->getStartDynamicNodes();
    const std::vector<Node*> startList(starting.begin(), starting.end());
    const auto movables =
        std::count_if(things.begin(), things.end(), [](const Thing& thing) { return thing.motion == Thing::MOVABLE; });
    EXPECT_EQ(startList.size(), static_cast<std::size_t>(movables)) << name;
    // The start list holds the movable objects in the order they were added.
    std::vector<Node*> listedInAddingOrder;
    for (Node* child : stageChildren(level)) {
        if (std::find(startList.begin(), startList.end(), child) != startList.end()) {
            listedInAddingOrder.push_back(child);
        }
    }
    EXPECT_EQ(listedInAddingOrder, startList) << name;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        expectThing(objects[i], things[i], startList, name + " object " + std::to_string(i));
    }
}

inline void expectEveryStageMatches(const std::vector<StageLines>& stages)
{
    for (const StageLines& expected : stages) {
        expectStageMatches(expected);
    }
}

// The point of a circle at a whole angle, the angle turned into radians in single precision.
inline Vec2 P(Vec2 centre, float radius, int degrees)
{
    const float radians = static_cast<float>(degrees) * 3.1415927f / 180.0f;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// The points of a circle for every whole degree from one angle to the other, both included.
inline std::vector<Vec2> arc(Vec2 centre, float radius, int from, int to)
{
    std::vector<Vec2> points;
    for (int a = from; a <= to; ++a) {
        points.push_back(P(centre, radius, a));
    }
    return points;
}

inline std::vector<Vec2> operator+(std::vector<Vec2> points, const std::vector<Vec2>& more)
{
    points.insert(points.end(), more.begin(), more.end());
    return points;
}

inline std::vector<Thing> operator+(std::vector<Thing> things, const std::vector<Thing>& more)
{
    things.insert(things.end(), more.begin(), more.end());
    return things;
}

// Five boxes of width w over the whole width with equal gaps, alternately 60 and 160 tall,
// standing on the bottom edge by their reported size.
inline std::vector<Thing> alternatingBoxRow(float w)
{
    const float width = 1136.0f;
    const float gap = (width - 5 * w) / 4;
    std::vector<Thing> things;
    for (int i = 0; i < 5; ++i) {
        const float h = i % 2 == 0 ? 60.0f : 160.0f;
        things.push_back(box(width / 2 - 2 * (w + gap) + static_cast<float>(i) * (w + gap), (h + 1) / 2, w, h));
    }
    return things;
}

// The movable square of side 180 about (x, y) with a bar 120 long in from each side, the
// left one 30 above the centre and the right one 30 below, each drawn out and back.
inline Thing zigzagBox(float x, float y)
{
    return movable(boldLine({{x + 90, y + 90},
                             {x - 90, y + 90},
                             {x - 90, y + 30},
                             {x + 30, y + 30},
                             {x - 90, y + 30},
                             {x - 90, y - 90},
                             {x + 90, y - 90},
                             {x + 90, y - 30},
                             {x - 30, y - 30},
                             {x + 90, y - 30},
                             {x + 90, y + 90}}));
}

// A static unseen box by its body size, its reported bottom-left corner at (x, y).
inline Thing fillBox(float x, float y, float w, float h)
{
    return unseen(box(x + (w + 1) / 2, y + (h + 1) / 2, w, h));
}

// A fill box against the right edge.
inline Thing edgeFillBox(float w, float h)
{
    return fillBox(1136.0f - (w + 1), 0, w, h);
}

// The unseen lines filling under an arc, every second degree from the first angle to two
// before the last: below 270 from the vertical through the first point, from 270 on to the
// vertical through the last one.
inline std::vector<Thing> fillLines(Vec2 centre, float radius, int from, int to, int z)
{
    std::vector<Thing> lines;
    for (int a = from; a <= to - 2; a += 2) {
        const Vec2 p = P(centre, radius, a);
        lines.push_back(unseen(onZ(a < 270 ? boldLine({{P(centre, radius, from).x, p.y}, p})
                                           : boldLine({p, {P(centre, radius, to).x, p.y}}),
                                   z)));
    }
    return lines;
}

// A disc held until the start, tinted, with its mass.
inline Thing weight(float x, float y, float radius, float mass, platform::Color3B tint)
{
    return massed(tinted(movable(circle(x, y, radius)), tint), mass);
}

} // namespace story_stage_lines

// The stage world with the gimmicks' assets, and the sweep of an area's stages in it.
class StoryStageFixture : public GimmickFixture {
protected:
    struct Motions {
        bool beforeStart;
        bool afterStart;
    };

    // Whether one stage object (in adding order among the solid objects) is moved by the
    // running world within a second of being shown, and within a second after the start.
    Motions objectMotions(int area, int index, std::size_t object)
    {
        Level* level = AreaSelector::getStageInArea({area, index});
        EXPECT_NE(level, nullptr) << story_stage_lines::stageName(area, index);
        if (level == nullptr) {
            return {false, false};
        }
        platform::Node* node = story_stage_lines::stageObjects(level).at(object);
        scene->addChild(level);
        const auto movedWithinASecond = [this, node] {
            const platform::Vec2 position = node->getPosition();
            const float rotation = node->getRotation();
            frames(60);
            return position.distance(node->getPosition()) > 0.05f || std::fabs(rotation - node->getRotation()) > 0.05f;
        };
        Motions motions {};
        motions.beforeStart = movedWithinASecond();
        level->start();
        motions.afterStart = movedWithinASecond();
        level->removeFromParentAndCleanup(true);
        return motions;
    }

    // One stage object (in adding order among the solid objects) and whether it moves as
    // soon as it is shown; one that does not must move once the stage has started.
    struct MotionCase {
        int index;
        std::size_t object;
        bool movesBeforeStart;
    };

    void expectObjectsMove(int area, const std::vector<MotionCase>& cases)
    {
        for (const MotionCase& expected : cases) {
            const Motions motions = objectMotions(area, expected.index, expected.object);
            EXPECT_EQ(motions.beforeStart, expected.movesBeforeStart) << expected.index;
            if (!expected.movesBeforeStart) {
                EXPECT_TRUE(motions.afterStart) << expected.index;
            }
        }
    }

    // Every node of the level with a body, inner nodes included.
    static void collectBodies(platform::Node* node, std::vector<platform::Node*>& found)
    {
        for (platform::Node* child : node->getChildren()) {
            if (child->getPhysicsBody() != nullptr) {
                found.push_back(child);
            }
            collectBodies(child, found);
        }
    }

    // Places, turns, masses and moments of every body of the level are numbers.
    static void expectFinite(Level* level, const std::string& when)
    {
        std::vector<platform::Node*> bodies;
        collectBodies(level, bodies);
        for (platform::Node* node : bodies) {
            const platform::PhysicsBody* body = node->getPhysicsBody();
            const bool finite = std::isfinite(node->getPosition().x) && std::isfinite(node->getPosition().y) &&
                std::isfinite(node->getRotation()) && std::isfinite(body->getMass()) &&
                std::isfinite(body->getMoment());
            EXPECT_TRUE(finite) << when;
        }
    }

    // Every stage of an area in a running world: finite places, turns, masses and moments
    // when shown, after ten seconds and after the start; through the ten seconds before the
    // start the balls and every body not dynamic from the build hold their places; the start
    // makes the start list dynamic with the masses set while it was static.
    void expectAreaStandsStillUntilTheStart(int area)
    {
        using story_stage_lines::expectNear;
        for (int index = 0; index < AreaSelector::getStageNumInArea(area); ++index) {
            const std::string name = story_stage_lines::stageName(area, index);
            Level* level = AreaSelector::getStageInArea({area, index});
            EXPECT_NE(level, nullptr) << name;
            if (level == nullptr) {
                continue;
            }
            scene->addChild(level);
            expectFinite(level, name + " shown");
            std::vector<std::pair<platform::Node*, platform::Vec2>> held;
            for (platform::Node* object : story_stage_lines::stageObjects(level)) {
                if (object->getPhysicsBody() == nullptr || !object->getPhysicsBody()->isDynamic()) {
                    held.emplace_back(object, object->getPosition());
                }
            }
            for (Ball* ball : level->getBalls()) {
                held.emplace_back(ball, ball->getPosition());
            }
            frames(600);
            expectFinite(level, name + " after ten seconds");
            for (const auto& [node, place] : held) {
                expectNear(node->getPosition(), place, name + " held");
            }
            const platform::Vector<platform::Node*>& starting = level->getStartDynamicNodes();
            std::vector<float> masses;
            for (platform::Node* node : starting) {
                masses.push_back(node->getPhysicsBody()->getMass());
            }
            level->start();
            frames(60);
            expectFinite(level, name + " after the start");
            for (std::size_t i = 0; i < masses.size(); ++i) {
                EXPECT_TRUE(starting.at(i)->getPhysicsBody()->isDynamic()) << name;
                EXPECT_FLOAT_EQ(starting.at(i)->getPhysicsBody()->getMass(), masses[i]) << name;
            }
            for (Ball* ball : level->getBalls()) {
                EXPECT_TRUE(ball->getPhysicsBody()->isDynamic()) << name;
            }
            level->removeFromParentAndCleanup(true);
        }
    }
};
