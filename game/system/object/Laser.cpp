/*
 * Builds a deadly bar from two children: a plain node that carries the physics body and a sprite
 * that shows the bar. The body accessors are redirected to the first child, so callers can treat
 * the laser itself as the owner of the body. Scaling reaches only the content size and the sprite.
 * A contact listener reports a ball's touch to the parent level, and a looping flip animates the
 * sprite.
 */
#include "game/system/object/Laser.h"

#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/json/StageEntry.h"
#include "game/system/object/WrapShader.h"

#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/actions/Action.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FlipY.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/Sequence.h"

#include <new>

using platform::PhysicsBody;

Laser* Laser::create(float length)
{
    auto* laser = new (std::nothrow) Laser();
    return platform::autoreleaseIfInitialized(laser, laser != nullptr && laser->initWithLength(length));
}

// An entry without a readable length gives null, and position and rotation are applied only to a
// laser that was really made.
Laser* Laser::create(const rapidjson::Value& entry)
{
    float length = 0.0f;
    Laser* laser = StageEntry::readLength(entry, &length) ? create(length) : nullptr;
    if (laser != nullptr) {
        StageEntry::applyPositionAndRotation(laser, entry);
    }
    return laser;
}

bool Laser::initWithLength(float length)
{
    if (!Node::init()) {
        return false;
    }
    _length = length;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({length, HEIGHT});

    _bodyNode = Node::create();
    // The body is 14 high inside a content box of 24, so centred it covers y 5 to 19.
    _bodyNode->setContentSize({getContentSize().width, LASER_UNIT_SIZE.height});
    _bodyNode->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    _bodyNode->setAnchorPoint({0.5f, 0.5f});
    addChild(_bodyNode);
    generatePhysicsBody();

    auto* listener = platform::EventListenerPhysicsContact::create();
    // Both callbacks capture a bare this, so the listener is registered against this node and must
    // not outlive it.
    listener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    listener->onContactSeparate = [this](platform::PhysicsContact& contact) { onContactSeparate(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    _barSprite = platform::Sprite::create(LASER_MATERIAL_FILE);
    if (_barSprite == nullptr) {
        return false;
    }
    if (platform::GLProgram* program = WrapShader::getProgram()) {
        _barSprite->setGLProgram(program);
    }
    addChild(_barSprite);
    startLaserAnimation();
    // This first layout gives the sprite its texture rectangle and position, so it has to come
    // after the sprite is created.
    setScale(1.0f, 1.0f);
    return true;
}

void Laser::generatePhysicsBody()
{
    PhysicsBody* body = PhysicsBody::createBox(_bodyNode->getContentSize());
    PhysicsBitmaskConstants::Laser.setToPhysicsBody(body);
    body->setDynamic(false);
    setLocalZOrder(Z_ORDER);
    _bodyNode->setPhysicsBody(body);
}

// The factor applies to the creation length, not to the current width: length 100 scaled by 2
// twice is 200 both times. Before the sprite exists only the content size changes.
void Laser::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    const float width = _length * scaleX;
    setContentSize({width, HEIGHT});
    if (_barSprite != nullptr) {
        _barSprite->setTextureRect({0.0f, 0.0f, width, LASER_UNIT_SIZE.height});
        _barSprite->setPosition(width / 2, HEIGHT / 2);
        _barSprite->Node::setScale(1.0f);
    }
}

void Laser::startLaserAnimation()
{
    // One flip loop at a time: entering the scene again starts the loop it has over from
    // its beginning, as a fresh copy would run, rather than adding another.
    if (platform::Action* running = _barSprite->getActionByTag(FLIP_ACTION_TAG)) {
        // The action found by its tag is rewound in place, so no second loop can flip the sprite
        // out of step.
        running->stop();
        running->startWithTarget(_barSprite);
        return;
    }
    // One round takes 0.4 s: 0.2 s before the flip and 0.2 s flipped.
    auto* flip = platform::RepeatForever::create(
        platform::Sequence::create(platform::DelayTime::create(FLIP_INTERVAL), platform::FlipY::create(true),
                                   platform::DelayTime::create(FLIP_INTERVAL), platform::FlipY::create(false)));
    flip->setTag(FLIP_ACTION_TAG);
    _barSprite->runAction(flip);
}

// Creation has already started the loop, so entering a scene normally takes the restart path.
void Laser::onEnter()
{
    Node::onEnter();
    startLaserAnimation();
}

void Laser::setPhysicsBody(PhysicsBody* body)
{
    if (_bodyNode != nullptr) {
        _bodyNode->setPhysicsBody(body);
    }
}

PhysicsBody* Laser::getPhysicsBody() const
{
    // The body node is null until creation reaches it, so an early query gets null.
    return _bodyNode != nullptr ? _bodyNode->getPhysicsBody() : nullptr;
}

void Laser::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    // The content size includes the scale: a laser of length 100 stretched by 1.5 passes on a
    // width of 150, although its own body is still 100 long.
    StageJson::writeBoxMembers(writer, getType(), getPosition(), getContentSize(), getRotation());
    writer.EndObject();
}

// Two bodies arrive in either order; the category check sorts them into laser and ball. Every path
// returns true, so this handler never refuses a contact.
bool Laser::onContactBegin(platform::PhysicsContact& contact)
{
    PhysicsBody* laserBody = nullptr;
    PhysicsBody* ballBody = nullptr;
    if (!PhysicsUtil::checkBodiesCategory(contact.getShapeA()->getBody(), contact.getShapeB()->getBody(),
                                          ContactCategories::Laser, ContactCategories::Ball, &laserBody, &ballBody)) {
        return true;
    }
    // Only this laser's own body kills; every laser hears every contact.
    if (laserBody != getPhysicsBody()) {
        return true;
    }
    // The level is looked up as the direct parent, so a laser nested under another node kills
    // nothing.
    auto* level = dynamic_cast<Level*>(getParent());
    auto* ball = dynamic_cast<Ball*>(ballBody->getNode());
    if (level != nullptr && ball != nullptr) {
        level->gameOver(ball);
    }
    return true;
}

void Laser::onContactSeparate(platform::PhysicsContact&) {}
