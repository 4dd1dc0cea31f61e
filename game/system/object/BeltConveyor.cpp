/*
 * Builds a belt from a stretched face sprite with two gears and a static body on a separate holder
 * node, then moves the bodies that touch it. Contact callbacks put touching bodies into _riders
 * and take them out again, and update works through that list on each step. The signed _speed
 * links the parts: setVelocity derives it from a magnitude and _direction, and update uses it both
 * to turn the gears and to push riders. Initialisation must set the direction before the speed,
 * and make the face and the holder before the body that is measured from one and attached to the
 * other.
 */
#include "game/system/object/BeltConveyor.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/json/StageEntry.h"

#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/EventDispatcher.h"

#include <cmath>
#include <cstdlib>
#include <new>

using platform::PhysicsBody;

namespace {
constexpr const char* FACE_FRAME = "conveyor.png";
constexpr const char* GEAR_FRAME = "gear.png";
const platform::Rect FACE_INSETS {30.0f, 15.0f, 55.0f, 45.0f};
constexpr float GEAR_INSET = 35.0f;
constexpr float GEAR_Y = BeltConveyor::HEIGHT / 2 - 2;
constexpr float BODY_SHORTER = 50.0f;
constexpr float BODY_HEIGHT = 60.0f;
} // namespace

BeltConveyor* BeltConveyor::create(const Setting& setting)
{
    auto* belt = new (std::nothrow) BeltConveyor();
    return platform::autoreleaseIfInitialized(belt, belt != nullptr && belt->initWithSetting(setting));
}

BeltConveyor* BeltConveyor::create(float length, DirectionType direction)
{
    return create(Setting(length, DEFAULT_SPEED, direction));
}

// A missing or unreadable length gives null. A direction other than 1 counts as RIGHT, and a
// missing velocity gives a belt at speed 0, not DEFAULT_SPEED.
BeltConveyor* BeltConveyor::create(const rapidjson::Value& entry)
{
    float length = 0.0f;
    if (!StageEntry::readLength(entry, &length)) {
        return nullptr;
    }
    const int direction = StageJson::readInt(entry, "direction", 0);
    BeltConveyor* belt =
        create(Setting(length, StageJson::readInt(entry, "velocity", 0), direction == LEFT ? LEFT : RIGHT));
    if (belt != nullptr) {
        StageEntry::applyPositionAndRotation(belt, entry);
    }
    return belt;
}

bool BeltConveyor::initWithSetting(const Setting& setting)
{
    if (!Node::init()) {
        return false;
    }
    _length = setting.length;
    _direction = setting.direction;
    _speed = 0;
    // Must follow the assignment of _direction, which decides the sign of the stored speed.
    setVelocity(setting.velocity);

    _face = platform::NineSliceSprite::createWithSpriteFrameName(FACE_FRAME, FACE_INSETS);
    // One frame lookup for both gears.
    platform::SpriteFrame* gear = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(GEAR_FRAME);
    _firstGear = platform::Sprite::createWithSpriteFrame(gear);
    _secondGear = platform::Sprite::createWithSpriteFrame(gear);
    if (_face == nullptr || _firstGear == nullptr || _secondGear == nullptr) {
        return false;
    }
    _face->setPreferredSize({_length, HEIGHT});
    _face->setPosition(_length / 2, HEIGHT / 2);
    setContentSize(_face->getContentSize());
    addChild(_face);

    _bodyHolder = Node::create();
    _bodyHolder->setContentSize({_face->getContentSize().width - BODY_SHORTER, BODY_HEIGHT});
    _bodyHolder->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    _bodyHolder->setAnchorPoint({0.5f, 0.5f});
    addChild(_bodyHolder);

    // The gears are children of the face, so these are face coordinates: at length 200 the gears
    // sit at x 35 and x 165.
    _firstGear->setPosition(GEAR_INSET, GEAR_Y);
    _face->addChild(_firstGear);
    _secondGear->setPosition(_length - GEAR_INSET, GEAR_Y);
    _face->addChild(_secondGear);
    setAnchorPoint({0.5f, 0.5f});

    auto* listener = platform::EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    listener->onContactSeparate = [this](platform::PhysicsContact& contact) { onContactSeparate(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setLocalZOrder(Z_ORDER);
    // Needs both the sized face and the holder made above.
    generatePhysicsBody();
    scheduleUpdate();
    return true;
}

// Joins a box with a circle at each end. For a face of 200 by 70 the box is 150 by 60, the radius
// is 35 and the circle centres lie at x -65 and 65, so the rounded ends reach -100 and 100, the
// full length of the face.
void BeltConveyor::generatePhysicsBody()
{
    const float width = _face->getContentSize().width;
    PhysicsBody* body = PhysicsBody::createBox({width - BODY_SHORTER, BODY_HEIGHT}, FRICTIONLESS_MATERIAL);
    const float radius = _face->getContentSize().height / 2;
    for (float side : {-1.0f, 1.0f}) {
        body->addShape(
            platform::PhysicsShapeCircle::create(radius, FRICTIONLESS_MATERIAL, {side * (width / 2 - radius), 0.0f}));
    }
    // After the end circles, so that they report and collide like the box.
    PhysicsBitmaskConstants::BeltConveyer.setToPhysicsBody(body);
    body->setDynamic(false);
    _bodyHolder->setPhysicsBody(body);
}

// The direction alone decides the sign: 30 and -30 both give -30 on a LEFT belt and 30 on a RIGHT
// one.
void BeltConveyor::setVelocity(int velocity)
{
    const int magnitude = std::abs(velocity);
    _speed = _direction == LEFT ? -magnitude : magnitude;
}

// Stretches the face instead of scaling the node, so the height and the gears keep their size. A
// factor below MIN_SCALE or equal to the current one changes nothing. The body is not rebuilt
// here; generatePhysicsBody reads the new face width when it next runs.
void BeltConveyor::setScale(float scaleX, float)
{
    if (scaleX < MIN_SCALE || scaleX == _scaleX) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = 1.0f;
    markPlacementChanged();
    // Taken from the unscaled _length, so factors do not compound: length 200 scaled by 1.5 and
    // then by 2 ends at 400, not 600.
    const float length = _length * scaleX;
    _face->setPreferredSize({length, HEIGHT});
    setContentSize(_face->getContentSize());
    _bodyHolder->setPositionX(length / 2);
    _face->setPositionX(length / 2);
    _firstGear->Node::setScale(1.0f);
    _secondGear->Node::setScale(1.0f);
    _firstGear->setPositionX(GEAR_INSET);
    _secondGear->setPositionX(length - GEAR_INSET);
}

void BeltConveyor::update(float dt)
{
    const float turn = static_cast<float>(_speed) * dt;
    _firstGear->setRotation(_firstGear->getRotation() + turn);
    _secondGear->setRotation(_secondGear->getRotation() + turn);
    if (_speed == 0) {
        return;
    }
    // Riders that have left their world are dropped before any velocity is touched. Erasing yields
    // the next position, so the iterator advances by hand only when the rider stays.
    for (auto it = _riders.begin(); it != _riders.end();) {
        it = (*it)->getWorld() == nullptr ? _riders.erase(it) : it + 1;
    }
    const float speed = static_cast<float>(_speed);
    const float sign = _speed > 0 ? 1.0f : -1.0f;
    for (PhysicsBody* rider : _riders) {
        const platform::Vec2 velocity = rider->getVelocity();
        // A rider at rest counts as moving right. On a LEFT belt it therefore fails this test and
        // is pushed.
        const bool sameWay = (velocity.x >= 0.0f) == (_speed > 0);
        // A rider faster than the belt is left alone; the others are still pushed.
        if (sameWay && std::fabs(velocity.x) > std::fabs(speed)) {
            continue;
        }
        // The push is proportional to the gap in speed. With belt speed 30 and dt 0.1, a rider at
        // 10 goes to 12 and one at -10 goes to -6; the y velocity passes through unchanged.
        rider->setVelocity({velocity.x + sign * std::fabs(speed - velocity.x) * dt, velocity.y});
    }
}

void BeltConveyor::setPhysicsBody(PhysicsBody* body)
{
    if (_bodyHolder == nullptr) {
        return;
    }
    if (body == nullptr) {
        _bodyHolder->setPhysicsBody(nullptr);
        return;
    }
    body->removeAllShapes();
    body->removeFromWorld();
    generatePhysicsBody();
}

// The body hangs on the holder, not on this node. otherBodyOnBelt compares against this result to
// recognise its own contacts.
PhysicsBody* BeltConveyor::getPhysicsBody() const
{
    return _bodyHolder != nullptr ? _bodyHolder->getPhysicsBody() : nullptr;
}

// Writes the stretched size and the signed speed. A LEFT belt at 30 is written as direction 1 and
// velocity -30; on reading, the sign is dropped and the direction restores it.
void BeltConveyor::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeBoxMembers(writer, getType(), getPosition(), getContentSize(), getRotation());
    StageJson::writeIntMember(writer, "direction", _direction);
    StageJson::writeIntMember(writer, "velocity", _speed);
    writer.EndObject();
}

// Null is accepted because onContactBegin passes on the null it gets for contacts of other bodies.
// A body already listed is not added again, since a second entry would push it twice per update.
void BeltConveyor::addRidingObject(PhysicsBody* body)
{
    if (body != nullptr && !_riders.contains(body)) {
        _riders.pushBack(body);
    }
}

void BeltConveyor::removeRidingObject(PhysicsBody* body)
{
    while (_riders.contains(body)) {
        _riders.eraseObject(body);
    }
}

PhysicsBody* BeltConveyor::otherBodyOnBelt(platform::PhysicsContact& contact) const
{
    PhysicsBody* beltBody = nullptr;
    PhysicsBody* otherBody = nullptr;
    // The category matches any belt, so the pointer comparison is what limits the result to this
    // one.
    if (!PhysicsUtil::checkBodiesCategory(contact.getShapeA()->getBody(), contact.getShapeB()->getBody(),
                                          ContactCategories::BeltConveyer, &beltBody, &otherBody) ||
        beltBody != getPhysicsBody()) {
        return nullptr;
    }
    return otherBody;
}

// Returns true for every contact, whether or not this belt takes part in it.
bool BeltConveyor::onContactBegin(platform::PhysicsContact& contact)
{
    addRidingObject(otherBodyOnBelt(contact));
    return true;
}

void BeltConveyor::onContactSeparate(platform::PhysicsContact& contact)
{
    if (PhysicsBody* other = otherBodyOnBelt(contact)) {
        removeRidingObject(other);
    }
}
