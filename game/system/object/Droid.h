#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

namespace platform {
class Sprite;
}

// A droid figure in three sizes, each static or falling, with its body from
// "res/physics/android.plist". Its position is its lower-left corner.
class Droid : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    // 0..2 small, medium, large falling once the stage starts; 3..5 the same, static.
    enum Type : int { SMALL, MEDIUM, LARGE, STATIC_SMALL, STATIC_MEDIUM, STATIC_LARGE, NONE };

    static constexpr const char* SHAPE_FILE = "res/physics/android.plist";

    // Null for a type outside 0..5.
    static Droid* create(int type);
    // From a stage JSON entry: "typeValue", then position, rotation and "scale" (1 when missing).
    static Droid* create(const rapidjson::Value& entry);

    ~Droid() override;

    using Node::setScale;
    // Uniform, by the larger factor.
    void setScale(float scaleX, float scaleY) override;
    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;
    object::Type getType() const override;
    void toJson(StageJson::Writer& writer) override;

    Type getDroidType() const { return _droidType; }
    // The body name of a type; its sprite frame is the name with ".png".
    static const char* nameOf(Type type);

private:
    Droid();
    bool initWithType(Type type);

    Type _droidType = NONE;
    platform::Sprite* _sprite = nullptr;
};
