/*
 * Assembles a stage's level out of walls, shapes, belts, lasers and switches, all fixed in place
 * by one shared routine. A stage function calls these pieces on a builder that holds the fresh
 * level, and each piece is checked for null, given its body state and added as a child. A piece
 * that could not be made only lowers a flag, so the stage function runs on to its end and the
 * whole level is turned down afterwards. The static point lists describe figures as one continuous
 * stroke, so the order of their points and the repeated ones matter.
 */
#include "game/area/StageBuilder.h"

#include "core/PointUtils.h"
#include "game/area/hint/TutorialLayer.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/GameObjectFactory.h"
#include "game/system/object/Laser.h"
#include "game/system/object/RotateFloor.h"
#include "game/system/object/Switch.h"
#include "game/system/object/UnitSprite.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <cmath>

using platform::Color4F;
using platform::Node;
using platform::Size;
using platform::Vec2;

const Color4F StageBuilder::STATIC_GREY {0.588f, 0.588f, 0.588f, 1.0f};
// 0.588 of 255 is 149.94, cut to 149; going back gives about 0.584, so this grey is slightly
// darker than STATIC_GREY and the two are not interchangeable.
const Color4F StageBuilder::BYTE_GREY {149.0f / 255.0f, 149.0f / 255.0f, 149.0f / 255.0f, 1.0f};
const Color4F StageBuilder::MOVABLE_GREY {0.788f, 0.788f, 0.788f, 1.0f};
const platform::Color3B StageBuilder::STATIC_BYTES {149, 149, 149};
const platform::Color3B StageBuilder::MOVABLE_BYTES {200, 200, 200};
const platform::Color3B StageBuilder::OBJECT_GREY {168, 168, 168};
const platform::Color3B StageBuilder::PALE_GREY {168, 169, 169};
const Vec2 StageBuilder::BOTTOM_LEFT {0.0f, 0.0f};
const Vec2 StageBuilder::BOTTOM_MIDDLE {0.5f, 0.0f};
const Vec2 StageBuilder::BOTTOM_RIGHT {1.0f, 0.0f};
const Vec2 StageBuilder::LEFT_MIDDLE {0.0f, 0.5f};
const Vec2 StageBuilder::RIGHT_MIDDLE {1.0f, 0.5f};
const Vec2 StageBuilder::TOP_RIGHT {1.0f, 1.0f};

StageBuilder::Settings& StageBuilder::Settings::mass(float mass)
{
    // A null node or one without a body is passed over, so a chain of settings needs no check of
    // its own after a piece has failed.
    if (_node != nullptr && _node->getPhysicsBody() != nullptr) {
        _node->getPhysicsBody()->setMass(mass);
    }
    return *this;
}

StageBuilder::Settings& StageBuilder::Settings::tint(const platform::Color3B& colour)
{
    if (_node != nullptr) {
        _node->setColor(colour);
    }
    return *this;
}

StageBuilder::Settings& StageBuilder::Settings::opacity(std::uint8_t opacity)
{
    if (_node != nullptr) {
        _node->setOpacity(opacity);
    }
    return *this;
}

StageBuilder::Settings& StageBuilder::Settings::z(int order)
{
    if (_node != nullptr) {
        _node->setLocalZOrder(order);
    }
    return *this;
}

StageBuilder::Settings& StageBuilder::Settings::rotation(float degrees)
{
    if (_node != nullptr) {
        _node->setRotation(degrees);
    }
    return *this;
}

StageBuilder::Settings& StageBuilder::Settings::lineCategory()
{
    if (_node != nullptr && _node->getPhysicsBody() != nullptr) {
        PhysicsBitmaskConstants::Line.setToPhysicsBody(_node->getPhysicsBody());
    }
    return *this;
}

StageBuilder::Settings& StageBuilder::Settings::at(const Vec2& point)
{
    if (_node != nullptr) {
        _node->setPosition(point);
    }
    return *this;
}

Level* StageBuilder::build(int areaId, int index, StageFunction buildStage)
{
    if (index < 0 || index >= STAGES_PER_AREA) {
        return nullptr;
    }
    StageBuilder stage;
    // Tested before the stage function runs, since the pieces use the level without checking it.
    if (stage._level == nullptr) {
        return nullptr;
    }
    buildStage(stage, index);
    // One failed piece is enough to give up the level; a stage with a missing wall or switch is
    // never handed out.
    if (!stage._complete) {
        return nullptr;
    }
    // Area 1, index 3 gives 12 + 3 + 1 = 16, the same number as LevelManager::getStageNumber as
    // long as each earlier area holds 12 stages.
    const int stageNumber = STAGES_PER_AREA * areaId + index + 1;
    if (stageNumber <= TutorialLayer::LAST_HINTED_STAGE) {
        stage._level->addTutorial(TutorialLayer::create(stageNumber));
    }
    return stage._level;
}

Node* StageBuilder::setObject(Node* node, const Vec2& position, const platform::Color3B& tint)
{
    // Being static, this has no stage to mark as incomplete; the null is handed back so that the
    // caller's add() can note it.
    if (node == nullptr) {
        return nullptr;
    }
    node->setColor(tint);
    if (node->getPhysicsBody() != nullptr) {
        node->getPhysicsBody()->setDynamic(false);
    }
    node->setPosition(position);
    return node;
}

StageBuilder::StageBuilder() : _level(Level::create())
{
    // The base height stays unset on this path, which does no harm in build() because it stops at
    // the null level before anything reads it.
    if (_level == nullptr) {
        return;
    }
    _center = _level->getContextCenter();
    _size = _level->getContextSize();
    // The measuring wall is made only to read its height; it is never added.
    Box* measure = GameObjectFactory::createWall(GameObjectFactory::BOTTOM);
    // A measuring wall 60 high gives a base of 58 and a ball centre of 80 on the floor. If the
    // wall cannot be made the stage is marked incomplete, so the 0 never reaches a finished level.
    _base = made(measure) ? measure->getContentSize().height - 2.0f : 0.0f;
}

bool StageBuilder::made(const Node* node)
{
    if (node == nullptr) {
        // The flag is only ever lowered here, so pieces that succeed later cannot hide an earlier
        // failure.
        _complete = false;
    }
    return node != nullptr;
}

bool StageBuilder::add(Node* node)
{
    if (!made(node)) {
        return false;
    }
    _level->addChild(node);
    return true;
}

void StageBuilder::floor()
{
    wall(GameObjectFactory::BOTTOM);
}

void StageBuilder::wall(GameObjectFactory::Wall side)
{
    add(GameObjectFactory::createWall(side));
}

void StageBuilder::wallSet(int wallTypes)
{
    add(GameObjectFactory::createWall(wallTypes));
}

void StageBuilder::allWalls()
{
    add(GameObjectFactory::createAllWall());
}

platform::Sprite* StageBuilder::box(const Size& boxSize, const Vec2& position, Motion motion)
{
    platform::Sprite* box = PrimitiveFactory::createBox(boxSize);
    if (made(box)) {
        box->setPosition(position);
        addSettled(box, motion);
    }
    return box;
}

platform::Sprite* StageBuilder::placedBox(const Size& boxSize, const Vec2& part, const Vec2& point)
{
    platform::Sprite* box = this->box(boxSize, Vec2::ZERO);
    // The reported size is known only once the box exists, so it is made at the origin first and
    // then moved.
    place(box, part, point);
    return box;
}

void StageBuilder::boxes(const Size& boxSize, const std::vector<Vec2>& positions)
{
    for (const Vec2& position : positions) {
        box(boxSize, position);
    }
}

platform::DrawNode* StageBuilder::polygon(const std::vector<Vec2>& points, const Color4F& color, Motion motion)
{
    platform::DrawNode* polygon = PrimitiveFactory::createPolygon(points, color, POLYGON_MATERIAL);
    addSettled(polygon, motion);
    return polygon;
}

platform::DrawNode* StageBuilder::boldLine(const std::vector<Vec2>& points, PrimitiveFactory::LineTipType tips,
                                           float width, const Color4F& color, Motion motion)
{
    platform::DrawNode* line = PrimitiveFactory::createBoldLine(points, tips, width, color, POLYGON_MATERIAL);
    addSettled(line, motion);
    return line;
}

platform::DrawNode* StageBuilder::greyLine(const std::vector<Vec2>& points, PrimitiveFactory::LineTipType tips,
                                           Motion motion)
{
    return boldLine(points, tips, GREY_LINE_WIDTH, MOVABLE_GREY, motion);
}

Node* StageBuilder::circle(float radius, const Vec2& position, const Color4F& color, Motion motion)
{
    return circleOfDiameter(2.0f * radius, position, color, motion);
}

Node* StageBuilder::circleOfDiameter(float diameter, const Vec2& position, const Color4F& color, Motion motion)
{
    Node* circle = PrimitiveFactory::createCircle(color);
    if (add(circle)) {
        // The circle is one unit across, so its scale equals its diameter: a radius of 20 arrives
        // here as 40.
        circle->setScale(diameter, diameter);
        circle->setPosition(position);
        settle(circle, motion);
    }
    return circle;
}

platform::DrawNode* StageBuilder::decoration(const std::vector<Vec2>& points, int z)
{
    platform::DrawNode* painted = platform::DrawNode::create();
    if (add(painted)) {
        painted->drawPolygon(points.data(), static_cast<int>(points.size()), STATIC_GREY, 0.0f, STATIC_GREY);
        painted->setLocalZOrder(z);
    }
    return painted;
}

platform::DrawNode* StageBuilder::rampLine(const std::vector<Vec2>& points, float width)
{
    return boldLine(points, PrimitiveFactory::ROUND, width, STATIC_GREY);
}

platform::DrawNode* StageBuilder::dropLine(const Vec2& end, float width)
{
    // An end at (300, 200) gives a line from (300, -800) up to it.
    return rampLine({Vec2(end.x, end.y - DROP_LENGTH), end}, width);
}

platform::Sprite* StageBuilder::fillBox(const Size& boxSize, const Vec2& part, const Vec2& point)
{
    platform::Sprite* box = placedBox(boxSize, part, point);
    with(box).opacity(0);
    return box;
}

void StageBuilder::fillLines(const Vec2& centre, float radius, int fromDegrees, int toDegrees, float width, int z)
{
    constexpr int STRAIGHT_DOWN = 270;
    // The two verticals bound the filled region. For a bowl of radius 100 about the origin from
    // 180 to 360 degrees they stand at x = -100 and x = 100.
    const float firstX = arcPoint(centre, radius, fromDegrees).x;
    const float lastX = arcPoint(centre, radius, toDegrees).x;
    // The bound stops short of the last angle: 180 to 360 ends with the line at 358, 90 lines in
    // all, and a span of one degree draws none.
    for (int degrees = fromDegrees; degrees < toDegrees - 1; degrees += 2) {
        const Vec2 point = arcPoint(centre, radius, degrees);
        // Each line runs from the arc outwards, so the inside of the bowl stays free. In the bowl
        // above, 200 degrees fills from x = -100 to -94 at y = -34, and 300 degrees from x = 50 to
        // 100 at y = -87.
        const std::vector<Vec2> ends = degrees < STRAIGHT_DOWN ? std::vector<Vec2> {Vec2(firstX, point.y), point}
                                                               : std::vector<Vec2> {point, Vec2(lastX, point.y)};
        with(rampLine(ends, width)).z(z).opacity(0);
    }
}

CantTouchArea* StageBuilder::noDrawArea(const Size& areaSize, const Vec2& position)
{
    CantTouchArea* area = GameObjectFactory::createCantTouchArea(areaSize, position);
    add(area);
    return area;
}

void StageBuilder::noDrawHalf(Half half)
{
    // The centre coordinates serve as half extents. In a level 600 high with its centre at 300,
    // the lower area is centred on 150 and the upper one on 450.
    const Size across(_size.width, _center.y);
    const Size upright(_center.x, _size.height);
    switch (half) {
    case Half::LOWER:
        noDrawArea(across, Vec2(_center.x, _center.y / 2.0f));
        break;
    case Half::UPPER:
        noDrawArea(across, Vec2(_center.x, _center.y * 1.5f));
        break;
    case Half::RIGHT:
        noDrawArea(upright, Vec2(_center.x * 1.5f, _center.y));
        break;
    case Half::MIDDLE:
        // This column leaves a quarter of the width free on either side: 200 to 600 in a level 800
        // wide.
        noDrawArea(upright, _center);
        break;
    }
}

void StageBuilder::noDrawAreaAbove(const Node* bar, float inset)
{
    if (bar == nullptr) {
        return;
    }
    const Size reported = bar->getContentSize();
    // The position is taken as the bar's middle, so the bar must be placed before this call. A bar
    // 200 x 20 at (300, 100) with inset 10 in a level 600 high has its top at 110 and gets an area
    // 180 x 490 centred on (300, 355). The inset must stay below half the bar's width, or no width
    // is left.
    const float top = bar->getPosition().y + reported.height / 2.0f;
    noDrawArea(Size(reported.width - 2.0f * inset, _size.height - top),
               Vec2(bar->getPosition().x, (top + _size.height) / 2.0f));
}

BeltConveyor* StageBuilder::belt(float length, BeltConveyor::DirectionType direction, int speed, const Vec2& position)
{
    BeltConveyor* belt = BeltConveyor::create(length, direction);
    if (made(belt)) {
        belt->setPosition(position);
        belt->setVelocity(speed);
        belt->getPhysicsBody()->setDynamic(false);
        add(belt);
    }
    return belt;
}

Laser* StageBuilder::laser(float length, const Vec2& position)
{
    Laser* laser = Laser::create(length);
    if (made(laser)) {
        laser->setPosition(position);
        add(laser);
    }
    return laser;
}

Laser* StageBuilder::placedLaser(float length, const Vec2& part, const Vec2& point)
{
    Laser* laser = this->laser(length, Vec2::ZERO);
    place(laser, part, point);
    return laser;
}

Switch* StageBuilder::switchFor(const std::vector<Laser*>& lasers, const Vec2& position)
{
    // The local name hides the made() method in this function, so the null test is left to add(),
    // which also marks the stage incomplete.
    Switch* made = Switch::create(lasers.empty() ? nullptr : lasers.front());
    if (!add(made)) {
        return nullptr;
    }
    made->setPosition(position);
    // Starts at 1 because the first laser was already linked when the switch was created.
    for (std::size_t i = 1; i < lasers.size(); ++i) {
        made->addLaser(lasers[i]);
    }
    return made;
}

RotateFloor* StageBuilder::rotatingFloor(const Size& boardSize, const Vec2& position, float moment)
{
    RotateFloor* floor = RotateFloor::create(boardSize);
    if (made(floor)) {
        floor->setPosition(position);
        add(floor);
        floor->setFloorMoment(moment);
    }
    return floor;
}

void StageBuilder::balls(const Vec2& blue, const Vec2& pink)
{
    _level->initBalls(blue, pink);
}

std::vector<Vec2> StageBuilder::arc(const Vec2& centre, float radius, int fromDegrees, int toDegrees, int stepDegrees)
{
    std::vector<Vec2> points;
    // The end angle is reached only when the span is a multiple of the step: 0 to 180 by 45 gives
    // five points, while a step of 50 stops at 150. The step must be positive or the loop does not
    // advance towards its end; a start beyond the end gives an empty list.
    for (int degrees = fromDegrees; degrees <= toDegrees; degrees += stepDegrees) {
        points.push_back(arcPoint(centre, radius, degrees));
    }
    return points;
}

Vec2 StageBuilder::arcPoint(const Vec2& centre, float radius, int degrees)
{
    const float radians = zf::core::RADIAN(static_cast<float>(degrees));
    return Vec2(centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians));
}

std::vector<Vec2> StageBuilder::cornerListByOrientation(const Vec2& centre, const Size& size, int orientation)
{
    const float left = centre.x - size.width / 2.0f;
    const float right = centre.x + size.width / 2.0f;
    const float bottom = centre.y - size.height / 2.0f;
    const float top = centre.y + size.height / 2.0f;
    // Four corners drawn as a line make three edges, and the open side is the one between the last
    // corner and the first. Case 0 starts at the top right and ends at the top left, which leaves
    // the top open; drawn as a closed polygon, the list would lose its opening.
    switch (orientation) {
    case 0:
        return {Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom), Vec2(left, top)};
    case 1:
        return {Vec2(left, bottom), Vec2(left, top), Vec2(right, top), Vec2(right, bottom)};
    case 2:
        return {Vec2(right, top), Vec2(left, top), Vec2(left, bottom), Vec2(right, bottom)};
    case 3:
        return {Vec2(left, top), Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom)};
    default:
        return {};
    }
}

std::vector<Vec2> StageBuilder::semicircle(float radius)
{
    return arc(Vec2::ZERO, radius, 0, 180);
}

std::vector<Vec2> StageBuilder::trident(const Vec2& base)
{
    const float x = base.x;
    const float y = base.y;
    // The stroke returns to the base after each prong, and without those repeats it would cut
    // slantwise from one tip to the next part. Repeats also count in the mean of the points, by
    // which a bold line is placed: here the mean lies 6.25 right of the base and about 33 above
    // it, so changing the list shifts a trident that is moved with Settings::at.
    return {Vec2(x - 75.0f, y + 200.0f),
            Vec2(x - 75.0f, y),
            base,
            Vec2(x, y + 300.0f),
            base,
            Vec2(x + 75.0f, y),
            Vec2(x + 75.0f, y + 200.0f),
            Vec2(x + 75.0f, y),
            base,
            Vec2(x, y - 100.0f),
            Vec2(x - 50.0f, y - 100.0f),
            Vec2(x + 50.0f, y - 100.0f)};
}

std::vector<Vec2> StageBuilder::zigzagBox(const Vec2& centre)
{
    const float x = centre.x;
    const float y = centre.y;
    // The points where the bars meet the sides appear twice, so the stroke goes back along each
    // bar before following the outline again. The first point is repeated at the end to close the
    // right side.
    return {Vec2(x + 90.0f, y + 90.0f), Vec2(x - 90.0f, y + 90.0f), Vec2(x - 90.0f, y + 30.0f),
            Vec2(x + 30.0f, y + 30.0f), Vec2(x - 90.0f, y + 30.0f), Vec2(x - 90.0f, y - 90.0f),
            Vec2(x + 90.0f, y - 90.0f), Vec2(x + 90.0f, y - 30.0f), Vec2(x - 30.0f, y - 30.0f),
            Vec2(x + 90.0f, y - 30.0f), Vec2(x + 90.0f, y + 90.0f)};
}

std::vector<Vec2> StageBuilder::tree(float x, float height)
{
    constexpr float RISE = 24.0f;
    constexpr float FOOT = 64.0f;
    std::vector<Vec2> points {Vec2(x, height + RISE)};
    // Joints are visited from the top down, each one between its two branches so that the stroke
    // keeps returning to the trunk. A height of 400 starts at 424 and has joints at 324, 224 and
    // 124. At a height of 160 the lowest joint falls on the foot at 64, so a tree has to be taller
    // than that to show a trunk below its branches.
    for (float quarters : {3.0f, 2.0f, 1.0f}) {
        const Vec2 joint(x, height * quarters / 4.0f + RISE);
        points.insert(points.end(),
                      {joint, Vec2(x - 75.0f, joint.y + 30.0f), joint, Vec2(x + 75.0f, joint.y + 30.0f), joint});
    }
    points.insert(points.end(), {Vec2(x, FOOT), Vec2(x - 75.0f, FOOT), Vec2(x + 75.0f, FOOT)});
    return points;
}

void StageBuilder::place(Node* node, const Vec2& part, const Vec2& point)
{
    if (node == nullptr) {
        return;
    }
    const Size reported = node->getContentSize();
    // The node's position is its middle, so the offset is measured from there. A box 100 x 40 with
    // its bottom left part at (10, 20) is centred on (60, 40); with its top right part there it is
    // centred on (-40, 0).
    node->setPosition(Vec2(point.x + (0.5f - part.x) * reported.width, point.y + (0.5f - part.y) * reported.height));
}

void StageBuilder::addSettled(Node* node, Motion motion)
{
    if (made(node)) {
        // The body gets its state before the node joins the level, so a static or movable piece is
        // not added while still dynamic.
        settle(node, motion);
        add(node);
    }
}

void StageBuilder::settle(Node* node, Motion motion)
{
    platform::PhysicsBody* body = node->getPhysicsBody();
    // A node without a body is not put on the start list either, even when it was asked to be
    // movable.
    if (body == nullptr) {
        return;
    }
    // Static and movable bodies are both held still here; what sets a movable one apart is its
    // place on the level's start list below.
    body->setDynamic(motion == Motion::DYNAMIC);
    if (motion == Motion::MOVABLE) {
        _level->getStartDynamicNodes().pushBack(node);
    }
}
