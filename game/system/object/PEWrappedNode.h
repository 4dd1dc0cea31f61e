#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

#include <string>

namespace platform {
class Sprite;
}

// A stage object whose body comes from the shape file "res/physics/<body name>.plist":
// a sprite frame carrying that body, centred in the node. The node's position is its
// lower-left corner. Built static; a dynamic one falls once the stage starts.
class PEWrappedNode : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    static PEWrappedNode* create(const std::string& textureName, const std::string& bodyName, bool dynamic);
    // From a stage JSON entry; null when the body name is not a shipped shape file, the
    // frame is unknown or a scale is invalid.
    static PEWrappedNode* create(const rapidjson::Value& entry);

    ~PEWrappedNode() override;

    // Whether the name is that of a shape file the game ships: no path parts.
    static bool isShippedBodyName(const std::string& bodyName);
    static std::string shapeFileOf(const std::string& bodyName);

    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;
    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override;

    const std::string& getBodyName() const { return _bodyName; }
    const std::string& getTextureName() const { return _textureName; }
    platform::Sprite* getSprite() const { return _sprite; }

protected:
    PEWrappedNode() = default;
    bool initWithNames(const std::string& textureName, const std::string& bodyName, bool dynamic);
    bool generateBody(const std::string& bodyName);

private:
    platform::Sprite* _sprite = nullptr;
    std::string _bodyName;
    std::string _textureName;
    bool _dynamic = false;
    bool _fileRead = false;
};
