/*
 * Lines the level's edges with fixed boxes and passes no-draw areas on to their own class. Every
 * wall is measured from the level size at the time of the call, so walls already built don't
 * follow a later change. Both group builders gather single walls under a fresh node and return it
 * for the caller to place.
 */
#include "game/system/object/GameObjectFactory.h"

#include "app/common/WindowUtil.h"
#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "platform/physics/PhysicsBody.h"

#include <utility>

namespace {

constexpr float WALL_MASS = 1000.0f;

} // namespace

Box* GameObjectFactory::createWall(Wall side)
{
    const platform::Size stage = WindowUtil::getLevelSize();
    // The centre sits half a thickness inside the edge, so the outer face lies on it: the bottom
    // box covers y 0 to 60.
    const float thickness = side == BOTTOM ? 60.0f : 30.0f;
    const float half = thickness / 2.0f;
    platform::Vec2 centre;
    platform::Size size;
    switch (side) {
    case LEFT:
        centre = {half, stage.height / 2.0f};
        size = {thickness, stage.height};
        break;
    case RIGHT:
        centre = {stage.width - half, stage.height / 2.0f};
        size = {thickness, stage.height};
        break;
    case TOP:
        centre = {stage.width / 2.0f, stage.height - half};
        size = {stage.width, thickness};
        break;
    default:
        centre = {stage.width / 2.0f, half};
        size = {stage.width, thickness};
        break;
    }
    Box* box = Box::create(size, false);
    box->setPosition(centre);
    box->getPhysicsBody()->setMass(WALL_MASS);
    return box;
}

// An int or a WallType selects this overload, a Wall the other. LEFT_WALL | BOTTOM_WALL is 9 and
// adds the left box, then the bottom one.
platform::Node* GameObjectFactory::createWall(int wallTypes)
{
    platform::Node* node = platform::Node::create();
    node->setContentSize(WindowUtil::getLevelSize());
    const std::pair<WallType, Wall> order[] = {
        {RIGHT_WALL, RIGHT}, {LEFT_WALL, LEFT}, {BOTTOM_WALL, BOTTOM}, {TOP_WALL, TOP}};
    for (const auto& [flag, side] : order) {
        if ((wallTypes & flag) != 0) {
            node->addChild(createWall(side));
        }
    }
    return node;
}

platform::Node* GameObjectFactory::createAllWall()
{
    platform::Node* node = platform::Node::create();
    for (Wall side : {LEFT, RIGHT, TOP, BOTTOM}) {
        node->addChild(createWall(side));
    }
    return node;
}

CantTouchArea* GameObjectFactory::createCantTouchArea(const platform::Size& size, const platform::Vec2& position)
{
    return CantTouchArea::create(position, size);
}
