/*
 * Shows a sprite chosen by type and hangs on it a body fetched by the same name from the shape
 * cache. Each droid registers the shape file in its constructor and releases it in its destructor,
 * so the shapes are loaded before initWithType asks for one. The body accessors forward to the
 * sprite, which is the node that carries the body.
 */
#include "game/system/object/Droid.h"

#include "game/system/PEShapeCache.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/json/StageEntry.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <new>
#include <string>

Droid* Droid::create(int type)
{
    if (type < SMALL || type > STATIC_LARGE) {
        return nullptr;
    }
    auto* droid = new (std::nothrow) Droid();
    return platform::autoreleaseIfInitialized(droid, droid != nullptr && droid->initWithType(static_cast<Type>(type)));
}

Droid* Droid::create(const rapidjson::Value& entry)
{
    float scale = 1.0f;
    // An invalid scale rejects the entry before a droid is made.
    if (StageJson::readScale(entry, "scale", &scale) == StageJson::ScaleState::INVALID) {
        return nullptr;
    }
    Droid* droid = create(StageJson::readInt(entry, "typeValue", 0));
    if (droid == nullptr) {
        return nullptr;
    }
    StageEntry::applyPositionAndRotation(droid, entry);
    droid->setScale(scale, scale);
    return droid;
}

Droid::Droid()
{
    PEShapeCache::getInstance()->addBodysWithFile(SHAPE_FILE);
}

// Pairs with the constructor, so a droid whose initialisation failed also gives its registration
// back.
Droid::~Droid()
{
    PEShapeCache::getInstance()->removeBodysWithFile(SHAPE_FILE);
}

// A static type shares the name of its falling twin, so both use the same picture and shape. NONE
// gives an empty name.
const char* Droid::nameOf(Type type)
{
    switch (type) {
    case SMALL:
    case STATIC_SMALL:
        return "android_s";
    case MEDIUM:
    case STATIC_MEDIUM:
        return "android_m";
    case LARGE:
    case STATIC_LARGE:
        return "android_l";
    case NONE:
        break;
    }
    return "";
}

bool Droid::initWithType(Type type)
{
    if (!Node::init()) {
        return false;
    }
    _droidType = type;
    const std::string name = nameOf(type);
    _sprite = platform::Sprite::createWithSpriteFrameName(name + ".png");
    if (_sprite == nullptr) {
        return false;
    }
    setContentSize(_sprite->getContentSize());
    _sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_sprite);

    platform::PhysicsBody* body = PEShapeCache::getInstance()->getPhysicsBodyByName(name);
    if (body == nullptr) {
        return false;
    }
    // Falling types also start static; the difference shows only in getType.
    body->setDynamic(false);
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    _sprite->setPhysicsBody(body);
    return true;
}

void Droid::setScale(float scaleX, float scaleY)
{
    const float scale = std::max(scaleX, scaleY);
    // The qualified call reaches the base version; an unqualified one would call this override
    // again without end.
    Node::setScale(scale, scale);
}

void Droid::setPhysicsBody(platform::PhysicsBody* body)
{
    if (_sprite != nullptr) {
        _sprite->setPhysicsBody(body);
    }
}

platform::PhysicsBody* Droid::getPhysicsBody() const
{
    return _sprite != nullptr ? _sprite->getPhysicsBody() : nullptr;
}

object::Type Droid::getType() const
{
    // Relies on the enum order: MEDIUM (1) is below STATIC_SMALL (3) and counts as dynamic,
    // STATIC_MEDIUM (4) as static.
    return _droidType >= STATIC_SMALL ? object::STATIC_DROID : object::DYNAMIC_DROID;
}

void Droid::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    StageJson::writeIntMember(writer, "typeValue", _droidType);
    StageJson::writePointMember(writer, "position", getPosition());
    StageJson::writeRealMember(writer, "rotation", getRotation());
    StageJson::writeRealMember(writer, "scale", getScaleX());
    writer.EndObject();
}
