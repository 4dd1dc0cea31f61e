/*
 * Turns a sprite frame and a named shape file into a stage node, and writes the node back as a
 * stage JSON entry. Creation adds the shape file to the shared PEShapeCache, makes the sprite,
 * then fetches the body by name and hangs it on the sprite rather than on the node. The destructor
 * gives the file back to the cache, so each successful add has one matching removal.
 */
#include "game/system/object/PEWrappedNode.h"

#include "game/system/PEShapeCache.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/json/StageEntry.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"

#include <new>

PEWrappedNode* PEWrappedNode::create(const std::string& textureName, const std::string& bodyName, bool dynamic)
{
    auto* node = new (std::nothrow) PEWrappedNode();
    return platform::autoreleaseIfInitialized(node,
                                              node != nullptr && node->initWithNames(textureName, bodyName, dynamic));
}

PEWrappedNode* PEWrappedNode::create(const rapidjson::Value& entry)
{
    const std::string bodyName = StageJson::readString(entry, "bodyname");
    // The name becomes part of a file path, so it is checked before create hands it to the cache.
    if (!isShippedBodyName(bodyName)) {
        return nullptr;
    }
    const bool dynamic = StageJson::readInt(entry, "type", 0) == object::DYNAMIC_PE_WRAPPED;
    PEWrappedNode* node = create(StageJson::readString(entry, "texturename"), bodyName, dynamic);
    if (node == nullptr) {
        return nullptr;
    }
    StageEntry::applyPositionAndRotation(node, entry);
    return StageEntry::applyAxisScales(node, entry) ? node : nullptr;
}

PEWrappedNode::~PEWrappedNode()
{
    // The flag is still false if Node::init failed, and then there is no added file to take back.
    if (_fileRead) {
        PEShapeCache::getInstance()->removeBodysWithFile(shapeFileOf(_bodyName));
    }
}

bool PEWrappedNode::isShippedBodyName(const std::string& bodyName)
{
    // Names such as "a/b" or "..x" are refused, which keeps the lookup inside res/physics.
    if (bodyName.empty() || bodyName.find_first_of("/\\") != std::string::npos ||
        bodyName.find("..") != std::string::npos) {
        return false;
    }
    return platform::FileUtils::getInstance()->isFileExist(shapeFileOf(bodyName));
}

std::string PEWrappedNode::shapeFileOf(const std::string& bodyName)
{
    return "res/physics/" + bodyName + ".plist";
}

bool PEWrappedNode::initWithNames(const std::string& textureName, const std::string& bodyName, bool dynamic)
{
    if (!Node::init()) {
        return false;
    }
    _textureName = textureName;
    // Stored before the file is added, because the destructor rebuilds the path from it.
    _bodyName = bodyName;
    // Has to come before generateBody, which finds the body in the cache by name. The flag is set
    // before the sprite can fail, so that a half-built node still returns the file.
    PEShapeCache::getInstance()->addBodysWithFile(shapeFileOf(bodyName));
    _fileRead = true;

    _sprite = platform::Sprite::createWithSpriteFrameName(textureName);
    if (_sprite == nullptr) {
        return false;
    }
    setContentSize(_sprite->getContentSize());
    _sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_sprite);
    _dynamic = dynamic;
    return generateBody(bodyName);
}

bool PEWrappedNode::generateBody(const std::string& bodyName)
{
    platform::PhysicsBody* body = PEShapeCache::getInstance()->getPhysicsBodyByName(bodyName);
    if (body == nullptr) {
        return false;
    }
    // Static for both kinds; _dynamic only decides what getType reports and toJson saves.
    body->setDynamic(false);
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    _sprite->setPhysicsBody(body);
    return true;
}

void PEWrappedNode::setPhysicsBody(platform::PhysicsBody* body)
{
    if (_sprite != nullptr) {
        _sprite->setPhysicsBody(body);
    }
}

platform::PhysicsBody* PEWrappedNode::getPhysicsBody() const
{
    // The sprite carries the body, so the node answers with the sprite's, or null before the
    // sprite exists.
    return _sprite != nullptr ? _sprite->getPhysicsBody() : nullptr;
}

void PEWrappedNode::toJson(StageJson::Writer& writer)
{
    writer.StartObject();
    StageJson::writeIntMember(writer, "type", getType());
    StageJson::writeStringMember(writer, "bodyname", _bodyName);
    StageJson::writeStringMember(writer, "texturename", _textureName);
    StageJson::writePointMember(writer, "position", getPosition());
    StageJson::writeRealMember(writer, "rotation", getRotation());
    StageJson::writeRealMember(writer, "scaleX", getScaleX());
    StageJson::writeRealMember(writer, "scaleY", getScaleY());
    writer.EndObject();
}

object::Type PEWrappedNode::getType() const
{
    return _dynamic ? object::DYNAMIC_PE_WRAPPED : object::STATIC_PE_WRAPPED;
}
