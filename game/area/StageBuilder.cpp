#include "game/area/StageBuilder.h"

#include "core/PointUtils.h"
#include "game/area/hint/TutorialLayer.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/GameObjectFactory.h"
#include "game/system/object/Laser.h"
#include "game/system/object/Lift.h"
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
    if (stage._level == nullptr) {
        return nullptr;
    }
    buildStage(stage, index);
    if (!stage._complete) {
        return nullptr;
    }
    const int stageNumber = STAGES_PER_AREA * areaId + index + 1;
    if (stageNumber <= TutorialLayer::LAST_HINTED_STAGE) {
        stage._level->addTutorial(TutorialLayer::create(stageNumber));
    }
    return stage._level;
}

Node* StageBuilder::setObject(Node* node, const Vec2& position, const platform::Color3B& tint)
{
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
    if (_level == nullptr) {
        return;
    }
    _center = _level->getContextCenter();
    _size = _level->getContextSize();
    // The measuring wall is made only to read its height; it is never added.
    Box* measure = GameObjectFactory::createWall(GameObjectFactory::BOTTOM);
    _base = made(measure) ? measure->getContentSize().height - 2.0f : 0.0f;
}

bool StageBuilder::made(const Node* node)
{
    if (node == nullptr) {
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
    const float firstX = arcPoint(centre, radius, fromDegrees).x;
    const float lastX = arcPoint(centre, radius, toDegrees).x;
    for (int degrees = fromDegrees; degrees < toDegrees - 1; degrees += 2) {
        const Vec2 point = arcPoint(centre, radius, degrees);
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
    Switch* made = Switch::create(lasers.empty() ? nullptr : lasers.front());
    if (!add(made)) {
        return nullptr;
    }
    made->setPosition(position);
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
    node->setPosition(Vec2(point.x + (0.5f - part.x) * reported.width, point.y + (0.5f - part.y) * reported.height));
}

void StageBuilder::addSettled(Node* node, Motion motion)
{
    if (made(node)) {
        settle(node, motion);
        add(node);
    }
}

void StageBuilder::settle(Node* node, Motion motion)
{
    platform::PhysicsBody* body = node->getPhysicsBody();
    if (body == nullptr) {
        return;
    }
    body->setDynamic(motion == Motion::DYNAMIC);
    if (motion == Motion::MOVABLE) {
        _level->getStartDynamicNodes().pushBack(node);
    }
}

const Vec2 StageBuilder::TOP_MIDDLE {0.5f, 1.0f};

void StageBuilder::sizedBoxes(const std::vector<std::pair<Size, Vec2>>& parts)
{
    for (const auto& [boxSize, position] : parts) {
        box(boxSize, position);
    }
}

void StageBuilder::objectBox(ObjectPlacer setObject, const Size& boxSize, const Vec2& position)
{
    platform::Sprite* box = PrimitiveFactory::createBox(boxSize);
    add(box != nullptr ? setObject(box, position) : nullptr);
}

platform::DrawNode* StageBuilder::X(const Vec2& centre, float width, float height, float foot)
{
    const float left = centre.x - width / 2.0f;
    const float right = centre.x + width / 2.0f;
    const float top = centre.y + height / 2.0f;
    const float bottom = centre.y - height / 2.0f;
    return greyLine({Vec2(left - foot, top), Vec2(left, top), Vec2(right, bottom), Vec2(right + foot, bottom),
                     Vec2(right, bottom), centre, Vec2(left, bottom), Vec2(left - foot, bottom), Vec2(left, bottom),
                     Vec2(right, top), Vec2(right + foot, top)},
                    PrimitiveFactory::ROUND);
}

std::vector<Vec2> StageBuilder::sixSpokeStar(const Vec2& hub, const std::array<Vec2, 6>& ends)
{
    std::vector<Vec2> points {hub + ends.front()};
    for (std::size_t i = 1; i < ends.size(); ++i) {
        points.push_back(hub);
        points.push_back(hub + ends[i]);
    }
    points.push_back(hub);
    return points;
}

Size StageBuilder::reportedSize(const Node* node)
{
    return node != nullptr ? node->getContentSize() : Size();
}

Node* StageBuilder::weight(float radius, const Vec2& position, float mass, const platform::Color3B& tint)
{
    Node* disc = circle(radius, position, STATIC_GREY, Motion::MOVABLE);
    with(disc).tint(tint).mass(mass);
    return disc;
}

void StageBuilder::cluster(const Vec2& centre, float spacing)
{
    constexpr float CLUSTER_BALL_RADIUS = 20.0f;
    constexpr float CLUSTER_BALL_MASS = 1000.0f;
    for (const Vec2& place : clusterPlaces(centre, spacing)) {
        weight(CLUSTER_BALL_RADIUS, place, CLUSTER_BALL_MASS, MOVABLE_BYTES);
    }
}

std::vector<Vec2> StageBuilder::clusterPlaces(const Vec2& centre, float spacing)
{
    const float half = spacing / 2.0f;
    std::vector<Vec2> places;
    for (const Vec2& offset : {Vec2(0.0f, spacing), Vec2(-spacing, 0.0f), Vec2(spacing, 0.0f), Vec2(0.0f, -spacing),
                               Vec2(-half, half), Vec2(half, half), Vec2(-half, -half), Vec2(half, -half)}) {
        places.push_back(centre + offset);
    }
    return places;
}

std::vector<Vec2> StageBuilder::chained(std::initializer_list<std::vector<Vec2>> runs)
{
    std::vector<Vec2> points;
    for (const std::vector<Vec2>& run : runs) {
        points.insert(points.end(), run.begin(), run.end());
    }
    return points;
}

std::vector<Vec2> StageBuilder::sixSpokeStar(const Vec2& hub)
{
    return sixSpokeStar(hub,
                        {Vec2(0.0f, 160.0f), Vec2(-100.0f, 60.0f), Vec2(-100.0f, -80.0f), Vec2(0.0f, -92.0f),
                         Vec2(100.0f, -80.0f), Vec2(100.0f, 60.0f)});
}

Lift* StageBuilder::lift(const Size& platformSize, const Vec2& start, const Vec2& end, float duration)
{
    Lift* lift = Lift::create(platformSize, start, end, duration);
    add(lift);
    return lift;
}

Gear* StageBuilder::gear(Gear::Direction direction, float diameter, float toothSize, const Color4F& color,
                         const Vec2& position)
{
    Gear* gear = Gear::create(direction, diameter, true, toothSize, color, POLYGON_MATERIAL);
    if (made(gear)) {
        gear->setPosition(position);
        gear->getPhysicsBody()->setDynamic(false);
        add(gear);
    }
    return gear;
}

float StageBuilder::share(double fraction, float length)
{
    return static_cast<float>(fraction * static_cast<double>(length));
}

std::vector<Vec2> StageBuilder::branchedPost(float x0)
{
    constexpr float SPINE_FOOT = 120.0f;
    constexpr float STEP = 80.0f;
    constexpr float BRANCH = 100.0f;
    std::vector<Vec2> points;
    for (int k = 0; k < 14; ++k) {
        float x = x0;
        if ((k + 1) % 3 == 0) {
            x = k % 2 == 0 ? x0 - BRANCH : x0 + BRANCH;
        }
        points.emplace_back(x, SPINE_FOOT + STEP * static_cast<float>((k + 2) / 3));
    }
    points.insert(points.end(), {Vec2(x0, 100.0f), Vec2(x0 - BRANCH, 100.0f), Vec2(x0 + BRANCH, 100.0f)});
    return points;
}

std::vector<Vec2> StageBuilder::goblet(const Vec2& z, float stem, float footHalfWidth)
{
    const float bottom = z.y - 75.0f;
    const float foot = bottom - stem;
    return {Vec2(z.x - 200.0f, z.y + 75.0f), Vec2(z.x - 150.0f, bottom),      Vec2(z.x, bottom), Vec2(z.x, foot),
            Vec2(z.x - footHalfWidth, foot), Vec2(z.x + footHalfWidth, foot), Vec2(z.x, foot),   Vec2(z.x, bottom),
            Vec2(z.x + 150.0f, bottom),      Vec2(z.x + 200.0f, z.y + 75.0f)};
}

std::vector<Vec2> StageBuilder::gobletDiscPlaces(const Vec2& z)
{
    constexpr int COLUMNS = 7;
    constexpr int PLACES = 28;
    constexpr int BALL_PLACE = 3;
    std::vector<Vec2> places;
    for (int i = 0; i < PLACES; ++i) {
        if (i != BALL_PLACE) {
            places.emplace_back(z.x - 130.0f + 40.0f * static_cast<float>(i % COLUMNS),
                                z.y - 45.0f + 40.0f * static_cast<float>(i / COLUMNS));
        }
    }
    return places;
}

Vec2 StageBuilder::gobletBallPlace(const Vec2& z)
{
    return Vec2(z.x - 10.0f, z.y - 45.0f);
}

void StageBuilder::filledGoblet(const Vec2& z, float stem, float footHalfWidth, bool lineCategory, float discMass)
{
    constexpr float DISC_DIAMETER = 40.0f;
    platform::DrawNode* bowl = greyLine(goblet(z, stem, footHalfWidth), PrimitiveFactory::ROUND);
    if (lineCategory) {
        with(bowl).lineCategory();
    }
    for (const Vec2& place : gobletDiscPlaces(z)) {
        Node* disc = circleOfDiameter(DISC_DIAMETER, place, STATIC_GREY, Motion::MOVABLE);
        with(disc).tint(MOVABLE_BYTES);
        if (discMass > 0.0f) {
            with(disc).mass(discMass);
        }
    }
}

std::vector<Vec2> StageBuilder::spokedWheel(float radius,
                                            const std::function<std::vector<Vec2>(int degrees)>& ownSpokes)
{
    std::vector<Vec2> points;
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const Vec2 ring = arcPoint(Vec2::ZERO, radius, degrees);
        points.push_back(ring);
        std::vector<Vec2> spoke;
        if (degrees % 30 == 0 && degrees % 90 != 0) {
            spoke = {arcPoint(Vec2::ZERO, radius + 100.0f, degrees)};
        } else if (degrees == 90) {
            const float radians = zf::core::RADIAN(90.0f);
            spoke = {Vec2((radius + 160.0f) * std::cos(radians), (radius + 140.0f) * std::sin(radians))};
        } else {
            spoke = ownSpokes(degrees);
        }
        if (!spoke.empty()) {
            points.insert(points.end(), spoke.begin(), spoke.end());
            points.push_back(ring);
        }
    }
    return points;
}

void StageBuilder::wheelOnAxle(const std::vector<Vec2>& wheel, const Vec2& axle)
{
    constexpr float AXLE_DIAMETER = 40.0f;
    constexpr float AXLE_MASS = 5000.0f;
    with(greyLine(wheel, PrimitiveFactory::ROUND)).at(axle);
    with(circleOfDiameter(AXLE_DIAMETER, axle, STATIC_GREY)).tint(PALE_GREY).mass(AXLE_MASS);
}

std::vector<Vec2> StageBuilder::yStand(float x, float t, float halfWidth, float footY)
{
    const Vec2 fork(x, t - 100.0f);
    return {Vec2(x - halfWidth, t),    fork, Vec2(x + halfWidth, t), fork, Vec2(x, 70.0f), Vec2(x - halfWidth, footY),
            Vec2(x + halfWidth, footY)};
}

void StageBuilder::weightRow(float y)
{
    constexpr float RADIUS = 40.0f;
    constexpr float MASS = 1000.0f;
    // A gap of 50 and a diameter.
    constexpr float PITCH = 130.0f;
    for (int k = -2; k <= 2; ++k) {
        weight(RADIUS, Vec2(_center.x + PITCH * static_cast<float>(k), y), MASS, MOVABLE_BYTES);
    }
}

void StageBuilder::lowRotatingFloor()
{
    const float y = _size.height / 6.0f;
    rotatingFloor(Size(_center.x, 40.0f), Vec2(_center.x, y), 1e8f);
    placedBox(Size(_size.width / 4.0f - 50.0f, 40.0f), Vec2(0.25f, 0.5f), Vec2(0.0f, y));
}

Size StageBuilder::levelContentSize() const
{
    return _level->getContentSize();
}

void StageBuilder::plateAndRoof(const Vec2& offset, const std::function<void()>& lid)
{
    const float x = _center.x;
    box(Size(300.0f, 40.0f), Vec2(x, 20.0f) + offset);
    box(Size(700.0f, 40.0f), Vec2(x, 360.0f) + offset);
    const Size inner(40.0f, 200.0f);
    box(inner, Vec2(x - 130.0f, 140.0f) + offset);
    box(inner, Vec2(x + 130.0f, 140.0f) + offset);
    const Size outer(40.0f, 300.0f);
    box(outer, Vec2(x - 330.0f, 190.0f) + offset);
    box(outer, Vec2(x + 330.0f, 190.0f) + offset);
    if (lid) {
        lid();
    }
    noDrawArea(Size(700.0f, 340.0f), Vec2(x, 210.0f) + offset);
}

void StageBuilder::stepsAndBlock()
{
    steps();
    floor();
    stepBlock();
    noDrawArea(Size(_size.width / 3.0f, _size.height / 3.0f),
               Vec2(_size.width * 5.0f / 6.0f, floorTop() + _size.height * 2.0f / 3.0f + _size.height / 6.0f));
}

std::vector<Vec2> StageBuilder::hexagonFrame(const Vec2& centre, bool openAtTop, float halfOpening)
{
    const float x = centre.x;
    const float y = centre.y;
    // The open side's height, then the closed side's.
    const float open = openAtTop ? y + 75.0f : y - 75.0f;
    const float closed = openAtTop ? y - 75.0f : y + 75.0f;
    return {Vec2(x - halfOpening, open), Vec2(x - 100.0f, y), Vec2(x - 50.0f, closed),
            Vec2(x + 50.0f, closed),     Vec2(x + 100.0f, y), Vec2(x + halfOpening, open)};
}

std::vector<Vec2> StageBuilder::yStand(float x, float top)
{
    return yStand(x, top, 50.0f, 70.0f);
}

void StageBuilder::steps()
{
    const float width = _size.width / 12.0f;
    for (int k = 0; k < 4; ++k) {
        const float height = _size.height * 2.0f / 3.0f * static_cast<float>(k + 1) / 4.0f;
        // Side by side by the reported width, one more than the body's.
        const float left = _size.width / 3.0f + static_cast<float>(k) * (width + 1.0f);
        placedBox(Size(width, height), BOTTOM_LEFT, Vec2(left, floorTop()));
    }
}

platform::Sprite* StageBuilder::stepBlock()
{
    return placedBox(Size(_size.width / 3.0f, _size.height * 2.0f / 3.0f), BOTTOM_MIDDLE,
                     Vec2(_size.width * 5.0f / 6.0f, floorTop()));
}

void StageBuilder::alternatingBoxRow(float boxWidth)
{
    constexpr int COUNT = 5;
    const float gap = (_size.width - COUNT * boxWidth) / (COUNT - 1);
    for (int i = 0; i < COUNT; ++i) {
        const float x = _center.x + static_cast<float>(i - COUNT / 2) * (boxWidth + gap);
        placedBox(Size(boxWidth, i % 2 == 0 ? 60.0f : 160.0f), BOTTOM_MIDDLE, Vec2(x, 0.0f));
    }
}

FadeOutObject* StageBuilder::fadeOut(const Size& blockSize, float seconds, const Vec2& position)
{
    FadeOutObject* block = FadeOutObject::create(blockSize, seconds);
    if (add(block)) {
        block->setPosition(position);
    }
    return block;
}

FadeOutObject* StageBuilder::fadeOutByTopRight(const Size& blockSize, float seconds, const Vec2& corner)
{
    FadeOutObject* block = fadeOut(blockSize, seconds, Vec2::ZERO);
    place(block, TOP_RIGHT, corner);
    return block;
}

void StageBuilder::fadeOutBlocks(const std::vector<std::pair<Vec2, Vec2>>& cornerPairs, float seconds)
{
    for (const auto& [lowerLeft, upperRight] : cornerPairs) {
        fadeOutByTopRight(Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y), seconds, upperRight);
    }
}

RotateFloor* StageBuilder::freeFloor(const Size& boardSize, const Vec2& position, float degrees)
{
    RotateFloor* floor = RotateFloor::create(boardSize);
    if (made(floor)) {
        floor->setPosition(position);
        floor->setRotation(degrees);
        add(floor);
    }
    return floor;
}
