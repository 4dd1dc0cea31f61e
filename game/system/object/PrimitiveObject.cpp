/*
 * Holds what the simple shapes share: one child draw node that shows the shape and carries the
 * body, the choice between static and dynamic kind, and the reading and writing of stage entries.
 * initShape has to succeed before attachStaticBody, which uses the draw node without a check. The
 * public body accessors do check, and before that point they ignore the call or return null.
 */
#include "game/system/object/PrimitiveObject.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "platform/physics/PhysicsBody.h"

const platform::Color4F PrimitiveObject::FIXED_COLOR {0.588f, 0.588f, 0.588f, 1.0f};
const platform::Color4F PrimitiveObject::MOVABLE_COLOR {0.788f, 0.788f, 0.788f, 1.0f};

PrimitiveObject::PrimitiveObject(object::Type staticType, object::Type dynamicType)
    : _type(staticType), _dynamicType(dynamicType)
{
}

bool PrimitiveObject::initShape(const platform::Size& size, bool dynamic)
{
    if (!Node::init()) {
        return false;
    }
    // The constructor puts the static kind in _type, so only the dynamic case changes it.
    _type = dynamic ? _dynamicType : _type;
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    _shapeNode = platform::DrawNode::create();
    _shapeNode->setContentSize(size);
    _shapeNode->setAnchorPoint({0.5f, 0.5f});
    _shapeNode->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_shapeNode);
    return true;
}

void PrimitiveObject::attachStaticBody(platform::PhysicsBody* body)
{
    // Movable shapes start static too; the kind is remembered in _type alone.
    body->setDynamic(false);
    body->setRotationOffset(0.0f);
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    setLocalZOrder(LOCAL_Z_ORDER);
    _shapeNode->setPhysicsBody(body);
}

void PrimitiveObject::setPhysicsBody(platform::PhysicsBody* body)
{
    if (_shapeNode != nullptr) {
        _shapeNode->setPhysicsBody(body);
    }
}

platform::PhysicsBody* PrimitiveObject::getPhysicsBody() const
{
    return _shapeNode != nullptr ? _shapeNode->getPhysicsBody() : nullptr;
}

bool PrimitiveObject::entryIsDynamic(const rapidjson::Value& entry) const
{
    return StageJson::readInt(entry, "type", 0) == _dynamicType;
}

void PrimitiveObject::applyPlacement(const rapidjson::Value& entry)
{
    setPosition(StageJson::readPoint(entry, "position"));
    setRotation(StageJson::readReal(entry, "rotation", 0.0f));
}

void PrimitiveObject::writeScaledSizeEntry(StageJson::Writer& writer)
{
    // The scale is folded into the size: 40 by 20 at scales 2 and 1 is written as 80 by 20, with
    // no scale member.
    writeEntry(writer, [this, &writer] {
        StageJson::writeSizeMember(writer,
                                   {getContentSize().width * getScaleX(), getContentSize().height * getScaleY()});
    });
}
