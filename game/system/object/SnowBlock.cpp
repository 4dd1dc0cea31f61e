/*
 * Runs a turning block that breaks at the first touch of a ball. The given Kind supplies the shape
 * file, sprite frame, body name and masks. init builds the sprite, its body and a contact
 * listener, and entering the stage starts the turning. A ball contact sets _broken, which stops
 * the turning, fades the sprite and then removes the node.
 */
#include "game/system/object/SnowBlock.h"

#include "game/system/PEShapeCache.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/json/StageEntry.h"

#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/Sequence.h"

#include <algorithm>
#include <cmath>

using platform::PhysicsBody;

SnowBlock::SnowBlock(const Kind& kind) : _kind(kind)
{
    // Loaded here so that init can find the body definition. The destructor also runs for a block
    // whose init failed, so adding and removing stay paired.
    PEShapeCache::getInstance()->addBodysWithFile(kind.shapeFile);
}

SnowBlock::~SnowBlock()
{
    PEShapeCache::getInstance()->removeBodysWithFile(_kind.shapeFile);
}

bool SnowBlock::init()
{
    if (!Node::init()) {
        return false;
    }
    _sprite = platform::Sprite::createWithSpriteFrameName(_kind.frameName);
    if (_sprite == nullptr) {
        return false;
    }
    setContentSize(_sprite->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    _sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_sprite);
    // Checked first because generateBody uses the body it gets without a null test.
    if (PEShapeCache::getInstance()->getBodyDef(_kind.bodyName) == nullptr) {
        return false;
    }
    generateBody();

    _contactListener = platform::EventListenerPhysicsContact::create();
    _contactListener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_contactListener, this);
    return true;
}

void SnowBlock::generateBody()
{
    PhysicsBody* body = PEShapeCache::getInstance()->getPhysicsBodyByName(_kind.bodyName);
    _sprite->setPhysicsBody(body);
    _kind.bitmask->setToPhysicsBody(body);
    body->setDynamic(false);
}

bool SnowBlock::applyEntry(const rapidjson::Value& entry)
{
    StageEntry::applyPositionAndRotation(this, entry);
    // Position and rotation are already set when this returns false.
    return StageEntry::applyAxisScales(this, entry);
}

void SnowBlock::setScale(float scaleX, float scaleY)
{
    // Factors 1.5 and 2 both become 2, so the block keeps its proportions.
    const float scale = std::max(scaleX, scaleY);
    Node::setScale(scale, scale);
}

void SnowBlock::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_broken) {
        return;
    }
    // Entering can happen more than once; without this stop a second turn action would run beside
    // the first and the speeds would add up. The sprite turns rather than the node, so the
    // rotation that toJson saves does not change.
    _sprite->stopActionByTag(TURN_ACTION_TAG);
    auto* turn = platform::RepeatForever::create(platform::RotateBy::create(1.0f, TURN_DEGREES_PER_SECOND));
    turn->setTag(TURN_ACTION_TAG);
    _sprite->runAction(turn);
}

bool SnowBlock::onContactBegin(platform::PhysicsContact& contact)
{
    PhysicsBody* other = nullptr;
    // The listener also hears contacts between other objects, so the ball's partner must be this
    // block's own body. The category check fills in other and therefore has to come before the
    // comparison.
    if (_broken ||
        !PhysicsUtil::checkBodiesCategory(contact.getShapeA()->getBody(), contact.getShapeB()->getBody(),
                                          ContactCategories::Ball, nullptr, &other) ||
        other != _sprite->getPhysicsBody()) {
        return true;
    }
    // Set at once, so a further contact cannot start the removal again and a later entry does not
    // restart the turning.
    _broken = true;
    getEventDispatcher()->removeEventListener(_contactListener);
    _contactListener = nullptr;
    _sprite->stopAllActions();
    _sprite->runAction(platform::FadeOut::create(BREAK_SECONDS));
    // Runs on the node for as long as the sprite fades, so the node goes when the fade ends. The
    // body stays attached until then.
    runAction(platform::Sequence::create(platform::DelayTime::create(BREAK_SECONDS), platform::RemoveSelf::create()));
    return true;
}

void SnowBlock::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    // Rounds down, also below zero: (12.7, -3.2) is written as (12, -4).
    StageJson::writePointMember(writer, "position", {std::floor(getPosition().x), std::floor(getPosition().y)});
    StageJson::writeRealMember(writer, "rotation", getRotation());
    StageJson::writeRealMember(writer, "scaleX", Node::getScaleX());
    StageJson::writeRealMember(writer, "scaleY", Node::getScaleY());
    writer.EndObject();
}
