#include "game/area/StageBuilder.h"

#include "game/system/Box.h"
#include "game/system/CantTouchArea.h"
#include "game/system/GameObjectFactory.h"
#include "game/system/Laser.h"
#include "game/system/Level.h"
#include "game/system/RotateFloor.h"
#include "game/system/Switch.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/area/TutorialLayer.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "game/system/UnitSprite.h"

#include <cmath>

using platform::Color4F;
using platform::Node;
using platform::Size;
using platform::Vec2;

const Color4F StageBuilder::STATIC_GREY{0.588f, 0.588f, 0.588f, 1.0f};
const Color4F StageBuilder::BYTE_GREY{149.0f / 255.0f, 149.0f / 255.0f, 149.0f / 255.0f, 1.0f};
const Color4F StageBuilder::MOVABLE_GREY{0.788f, 0.788f, 0.788f, 1.0f};
const Vec2 StageBuilder::BOTTOM_LEFT{0.0f, 0.0f};
const Vec2 StageBuilder::BOTTOM_MIDDLE{0.5f, 0.0f};
const Vec2 StageBuilder::BOTTOM_RIGHT{1.0f, 0.0f};
const Vec2 StageBuilder::LEFT_MIDDLE{0.0f, 0.5f};
const Vec2 StageBuilder::RIGHT_MIDDLE{1.0f, 0.5f};

Level* StageBuilder::build(int areaId, int index, StageFunction buildStage)
{
    if (index < 0 || index >= STAGES_PER_AREA) {
        return nullptr;
    }
    StageBuilder stage;
    buildStage(stage, index);
    const int stageNumber = STAGES_PER_AREA * areaId + index + 1;
    if (stageNumber <= TutorialLayer::LAST_HINTED_STAGE) {
        stage._level->addTutorial(TutorialLayer::create(stageNumber));
    }
    return stage._level;
}

StageBuilder::StageBuilder() : _level(Level::create())
{
    _center = _level->getContextCenter();
    _size = _level->getContextSize();
    // The measuring wall is made only to read its height; it is never added.
    Box* measure = GameObjectFactory::createWall(GameObjectFactory::BOTTOM);
    _base = measure->getContentSize().height - 2.0f;
}

void StageBuilder::floor()
{
    wall(GameObjectFactory::BOTTOM);
}

void StageBuilder::wall(GameObjectFactory::Wall side)
{
    _level->addChild(GameObjectFactory::createWall(side));
}

void StageBuilder::wallSet(int wallTypes)
{
    _level->addChild(GameObjectFactory::createWall(wallTypes));
}

void StageBuilder::allWalls()
{
    _level->addChild(GameObjectFactory::createAllWall());
}

platform::Sprite* StageBuilder::box(const Size& boxSize, const Vec2& position, Motion motion)
{
    platform::Sprite* made = PrimitiveFactory::createBox(boxSize);
    made->setPosition(position);
    addSettled(made, motion);
    return made;
}

platform::Sprite* StageBuilder::placedBox(const Size& boxSize, const Vec2& part, const Vec2& point)
{
    platform::Sprite* made = box(boxSize, Vec2::ZERO);
    place(made, part, point);
    return made;
}

void StageBuilder::boxes(const Size& boxSize, const std::vector<Vec2>& positions)
{
    for (const Vec2& position : positions) {
        box(boxSize, position);
    }
}

platform::DrawNode* StageBuilder::polygon(const std::vector<Vec2>& points, const Color4F& color, Motion motion)
{
    platform::DrawNode* made = PrimitiveFactory::createPolygon(points, color, POLYGON_MATERIAL);
    addSettled(made, motion);
    return made;
}

platform::DrawNode* StageBuilder::boldLine(const std::vector<Vec2>& points, PrimitiveFactory::LineTipType tips,
                                           float width, const Color4F& color, Motion motion)
{
    platform::DrawNode* made = PrimitiveFactory::createBoldLine(points, tips, width, color, POLYGON_MATERIAL);
    addSettled(made, motion);
    return made;
}

platform::DrawNode* StageBuilder::greyLine(const std::vector<Vec2>& points, PrimitiveFactory::LineTipType tips,
                                           Motion motion)
{
    return boldLine(points, tips, GREY_LINE_WIDTH, MOVABLE_GREY, motion);
}

Node* StageBuilder::circle(float radius, const Vec2& position, const Color4F& color, Motion motion)
{
    Node* made = PrimitiveFactory::createCircle(color);
    _level->addChild(made);
    made->setScale(2.0f * radius);
    made->setPosition(position);
    settle(made, motion);
    return made;
}

void StageBuilder::noDrawArea(const Size& areaSize, const Vec2& position)
{
    _level->addChild(GameObjectFactory::createCantTouchArea(areaSize, position));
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
    const Size reported = bar->getContentSize();
    const float top = bar->getPosition().y + reported.height / 2.0f;
    noDrawArea(Size(reported.width - 2.0f * inset, _size.height - top),
               Vec2(bar->getPosition().x, (top + _size.height) / 2.0f));
}

BeltConveyor* StageBuilder::belt(float length, BeltConveyor::DirectionType direction, int speed, const Vec2& position)
{
    BeltConveyor* made = BeltConveyor::create(length, direction);
    made->setPosition(position);
    made->setVelocity(speed);
    made->getPhysicsBody()->setDynamic(false);
    _level->addChild(made);
    return made;
}

Laser* StageBuilder::laser(float length, const Vec2& position)
{
    Laser* made = Laser::create(length);
    made->setPosition(position);
    _level->addChild(made);
    return made;
}

Laser* StageBuilder::placedLaser(float length, const Vec2& part, const Vec2& point)
{
    Laser* made = laser(length, Vec2::ZERO);
    place(made, part, point);
    return made;
}

Switch* StageBuilder::switchFor(const std::vector<Laser*>& lasers, const Vec2& position)
{
    Switch* made = Switch::create(lasers.front());
    made->setPosition(position);
    _level->addChild(made);
    for (std::size_t i = 1; i < lasers.size(); ++i) {
        made->addLaser(lasers[i]);
    }
    return made;
}

RotateFloor* StageBuilder::rotatingFloor(const Size& boardSize, const Vec2& position, float moment)
{
    RotateFloor* made = RotateFloor::create(boardSize);
    made->setPosition(position);
    _level->addChild(made);
    made->setFloorMoment(moment);
    return made;
}

void StageBuilder::balls(const Vec2& blue, const Vec2& pink)
{
    _level->initBalls(blue, pink);
}

std::vector<Vec2> StageBuilder::arc(const Vec2& centre, float radius, int fromDegrees, int toDegrees, int stepDegrees)
{
    constexpr float PI = 3.1415927f;
    std::vector<Vec2> points;
    for (int degrees = fromDegrees; degrees <= toDegrees; degrees += stepDegrees) {
        const float radians = static_cast<float>(degrees) * PI / 180.0f;
        points.emplace_back(centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians));
    }
    return points;
}

void StageBuilder::place(Node* node, const Vec2& part, const Vec2& point)
{
    const Size reported = node->getContentSize();
    node->setPosition(Vec2(point.x + (0.5f - part.x) * reported.width, point.y + (0.5f - part.y) * reported.height));
}

void StageBuilder::addSettled(Node* node, Motion motion)
{
    settle(node, motion);
    _level->addChild(node);
}

void StageBuilder::settle(Node* node, Motion motion)
{
    platform::PhysicsBody* body = node->getPhysicsBody();
    body->setDynamic(motion == Motion::DYNAMIC);
    if (motion == Motion::MOVABLE) {
        _level->getStartDynamicNodes().pushBack(node);
    }
}

const platform::Color3B StageBuilder::STATIC_BYTES{149, 149, 149};
const platform::Color3B StageBuilder::MOVABLE_BYTES{200, 200, 200};
const Vec2 StageBuilder::TOP_MIDDLE{0.5f, 1.0f};

void StageBuilder::cluster(const Vec2& centre, float spacing)
{
    constexpr float CLUSTER_BALL_RADIUS = 20.0f;
    constexpr float CLUSTER_BALL_MASS = 1000.0f;
    const float half = spacing / 2.0f;
    for (const Vec2& offset : {Vec2(0.0f, spacing), Vec2(-spacing, 0.0f), Vec2(spacing, 0.0f), Vec2(0.0f, -spacing),
                               Vec2(-half, half), Vec2(half, half), Vec2(-half, -half), Vec2(half, -half)}) {
        Node* ball = circle(CLUSTER_BALL_RADIUS, centre + offset, STATIC_GREY, Motion::MOVABLE);
        ball->setColor(MOVABLE_BYTES);
        ball->getPhysicsBody()->setMass(CLUSTER_BALL_MASS);
    }
}

std::vector<Vec2> StageBuilder::sixSpokeStar(const Vec2& hub)
{
    std::vector<Vec2> points{hub + Vec2(0.0f, 160.0f)};
    for (const Vec2& end : {Vec2(-100.0f, 60.0f), Vec2(-100.0f, -80.0f), Vec2(0.0f, -92.0f), Vec2(100.0f, -80.0f),
                            Vec2(100.0f, 60.0f)}) {
        points.push_back(hub);
        points.push_back(hub + end);
    }
    points.push_back(hub);
    return points;
}
