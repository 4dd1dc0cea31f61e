#pragma once

#include "core/Uncopyable.h"
#include "game/system/object/IObjectInfo.h"
#include "platform/base/Color.h"
#include "platform/render/DrawNode.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

// The common part of the grey box, circle and triangle: a centred draw node child that
// shows the shape and carries the body, and the kind chosen at creation.
class PrimitiveObject : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    static constexpr int LOCAL_Z_ORDER = 4;
    static const platform::Color4F FIXED_COLOR;
    static const platform::Color4F MOVABLE_COLOR;

    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;
    object::Type getType() const override { return _type; }

    platform::DrawNode* getShapeNode() const { return _shapeNode; }
    bool isMovable() const { return _type == _dynamicType; }

protected:
    PrimitiveObject(object::Type staticType, object::Type dynamicType);

    // Initialises the node with its size and kind and adds the empty shape node.
    bool initShape(const platform::Size& size, bool dynamic);
    platform::Color4F shapeColor() const { return isMovable() ? MOVABLE_COLOR : FIXED_COLOR; }
    // Sets the shape node's body: static, Obstacle masks; the object's z-order becomes 4.
    void attachStaticBody(platform::PhysicsBody* body);
    // Whether a stage JSON entry asks for the dynamic kind.
    bool entryIsDynamic(const rapidjson::Value& entry) const;
    // "position" and "rotation" of an entry.
    void applyPlacement(const rapidjson::Value& entry);
    // The entry with "size": the content size times the scale.
    void writeScaledSizeEntry(StageJson::Writer& writer);
    // {"type", "position", <size member>, "rotation"}.
    template <typename WriteSize>
    void writeEntry(StageJson::Writer& writer, WriteSize writeSize)
    {
        writer.StartObject();
        StageJson::writeIntMember(writer, "type", getType());
        StageJson::writePointMember(writer, "position", getPosition());
        writeSize();
        StageJson::writeRealMember(writer, "rotation", getRotation());
        writer.EndObject();
    }

private:
    object::Type _type;
    object::Type _dynamicType;
    platform::DrawNode* _shapeNode = nullptr;
};
