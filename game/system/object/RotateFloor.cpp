/*
 * Builds a board that turns about a fixed pin. Two holder nodes carry the bodies, two draw nodes
 * show the board and pin, and a distance joint links the bodies. initWithSize makes the nodes,
 * then generatePhysicsBody makes the bodies and the joint, which is kept retained until
 * onEnterTransitionDidFinish finds a physics world to add it to. setScale changes layout and
 * drawing only, and disablePhisicsBody ends the physics part for good.
 */
#include "game/system/object/RotateFloor.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/json/StageEntry.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJointDistance.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawNode.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <new>

using platform::PhysicsBody;

namespace {
const platform::Color4F STATIC_GREY {0.588f, 0.588f, 0.588f, 1.0f};
const platform::Color4F MOVABLE_GREY {0.788f, 0.788f, 0.788f, 1.0f};
const platform::PhysicsMaterial FLOOR_MATERIAL {0.1f, 0.5f, 0.5f};
} // namespace

RotateFloor* RotateFloor::create(const platform::Size& size)
{
    auto* floor = new (std::nothrow) RotateFloor();
    return platform::autoreleaseIfInitialized(floor, floor != nullptr && floor->initWithSize(size));
}

RotateFloor* RotateFloor::create(const rapidjson::Value& entry)
{
    platform::Size size;
    RotateFloor* floor = StageEntry::readSize(entry, &size) ? create(size) : nullptr;
    if (floor != nullptr) {
        StageEntry::applyPositionAndRotation(floor, entry);
    }
    return floor;
}

RotateFloor::~RotateFloor()
{
    // The joint leaves its world before this object drops its own reference to it.
    if (_joint != nullptr && _joint->getWorld() != nullptr) {
        _joint->getWorld()->removeJoint(_joint);
    }
    platform::safeRelease(_joint);
}

bool RotateFloor::initWithSize(const platform::Size& size)
{
    if (!Node::init()) {
        return false;
    }
    const float width = size.width;
    const float height = size.height;
    _baseSize = size;
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    const platform::Vec2 centre {width / 2, height / 2};

    _board = platform::DrawNode::create();
    _board->drawSolidRect(platform::Vec2::ZERO, {width, height}, MOVABLE_GREY);
    _board->setContentSize(size);
    _board->setAnchorPoint({0.5f, 0.5f});
    // The board sits in a holder of the same size, so the same centre is right in both parents.
    _board->setPosition(centre);
    _boardHolder = Node::create();
    _boardHolder->setContentSize(size);
    _boardHolder->setAnchorPoint({0.5f, 0.5f});
    _boardHolder->setPosition(centre);
    addChild(_boardHolder);
    _boardHolder->addChild(_board);

    // The drawn pin follows the shorter side: a 200 by 40 floor gives unit 1 and dots of radius 10
    // and 5. The pin's body keeps PIN_RADIUS whatever the size.
    const float unit = std::min(width, height) / 40;
    _pin = platform::DrawNode::create();
    _pin->drawDot(platform::Vec2::ZERO, 10 * unit, STATIC_GREY);
    _pin->drawDot(platform::Vec2::ZERO, 5 * unit, MOVABLE_GREY);
    _pin->setPosition(centre);
    addChild(_pin);
    _pinHolder = Node::create();
    _pinHolder->setContentSize({5 * unit, 5 * unit});
    _pinHolder->setAnchorPoint({0.5f, 0.5f});
    _pinHolder->setPosition(centre);
    addChild(_pinHolder);
    // Runs last because it attaches the bodies to the two holders.
    generatePhysicsBody();
    return true;
}

void RotateFloor::generatePhysicsBody()
{
    PhysicsBody* board = PhysicsBody::createBox(getContentSize(), FLOOR_MATERIAL);
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(board);
    // Replaces the moment of the new body with a very large one, so that loads turn the board
    // slowly.
    board->setMoment(BOARD_MOMENT);
    _boardHolder->setPhysicsBody(board);

    PhysicsBody* pin = PhysicsBody::createCircle(PIN_RADIUS, FLOOR_MATERIAL);
    PhysicsBitmaskConstants::CantTouchArea.setToPhysicsBody(pin);
    pin->setDynamic(false);
    _pinHolder->setPhysicsBody(pin);

    // On a repeated call the old joint still links the previous bodies, so it is taken out of its
    // world before being replaced.
    if (_joint != nullptr && _joint->getWorld() != nullptr) {
        _joint->getWorld()->removeJoint(_joint);
    }
    platform::assignRetained(_joint, platform::PhysicsJointDistance::create(board, pin));
}

void RotateFloor::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    // The check for a world keeps the joint from being added twice when the scene is entered
    // again.
    if (_physicsDisabled || _joint == nullptr || _joint->getWorld() != nullptr) {
        return;
    }
    platform::Scene* scene = getScene();
    platform::PhysicsWorld* world = scene != nullptr ? scene->getPhysicsWorld() : nullptr;
    if (world != nullptr) {
        world->addJoint(_joint);
    }
}

void RotateFloor::setFloorMoment(float moment)
{
    // After disablePhisicsBody the holder has no body and the call does nothing.
    if (PhysicsBody* board = _boardHolder->getPhysicsBody()) {
        board->setMoment(moment);
    }
}

void RotateFloor::disablePhisicsBody()
{
    _physicsDisabled = true;
    // The joint goes first, while both bodies it links are still attached.
    if (_joint != nullptr && _joint->getWorld() != nullptr) {
        _joint->getWorld()->removeJoint(_joint);
    }
    _boardHolder->setPhysicsBody(nullptr);
    _pinHolder->setPhysicsBody(nullptr);
}

// Keeps the factors in its own fields and resizes the node instead of scaling it. Sizes start from
// _baseSize, so repeated calls do not accumulate: a base of 200 by 20 with factors 2 and 1 gives
// 400 by 20 and centre (200, 10), however often it is called.
void RotateFloor::setScale(float scaleX, float scaleY)
{
    if (scaleX < 0.0f || scaleY < 0.0f) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    const platform::Size size {_baseSize.width * scaleX, _baseSize.height * scaleY};
    const platform::Vec2 centre {size.width / 2, size.height / 2};
    setContentSize(size);
    _boardHolder->setContentSize(size);
    _boardHolder->setPosition(centre);
    // The board was drawn at the base size, so it is stretched, while its holder is resized.
    _board->Node::setScale(scaleX, scaleY);
    _board->setPosition(centre);
    // One common factor, the smaller, keeps the pin round.
    _pin->Node::setScale(std::min(scaleX, scaleY));
    _pin->setPosition(centre);
    _pinHolder->setPosition(centre);
}

void RotateFloor::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    // The content size already includes the scale, so no factors are written; create(entry) takes
    // this size as the new base.
    StageJson::writeBoxMembers(writer, getType(), getPosition(), getContentSize(), getRotation());
    writer.EndObject();
}
