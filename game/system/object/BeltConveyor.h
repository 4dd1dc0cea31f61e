#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Vector.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

namespace platform {
class NineSliceSprite;
class PhysicsBody;
class PhysicsContact;
class Sprite;
} // namespace platform

// A static frictionless slab that pulls the x velocity of every body resting on it towards
// its belt speed; two gears on its face turn at that speed in degrees per second.
class BeltConveyor : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    // 0: positive speed, riders pushed towards +x; 1: negative speed.
    enum DirectionType : int { RIGHT = 0, LEFT = 1 };

    struct Setting {
        Setting(float lengthValue, int velocityValue, DirectionType directionValue)
            : length(lengthValue), velocity(velocityValue), direction(directionValue)
        {
        }
        float length;
        // Its sign is ignored: the direction gives it.
        int velocity;
        DirectionType direction;
    };

    static constexpr float HEIGHT = 70.0f;
    static constexpr int DEFAULT_SPEED = 30;
    static constexpr float MIN_SCALE = 0.3f;
    static constexpr int Z_ORDER = 4;

    static BeltConveyor* create(const Setting& setting);
    static BeltConveyor* create(float length, DirectionType direction);
    // From a stage JSON entry: the first "size" value, "velocity" and "direction".
    static BeltConveyor* create(const rapidjson::Value& entry);

    void setVelocity(int velocity);
    int getSpeed() const { return _speed; }

    float getScaleX() const override { return _scaleX; }
    float getScaleY() const override { return _scaleY; }
    using Node::setScale;
    // Lengthens the belt by scaleX (at least MIN_SCALE); scaleY is ignored.
    void setScale(float scaleX, float scaleY) override;
    void update(float dt) override;
    // Null removes the body; any other body is emptied and replaced by a fresh one of the
    // belt's current size.
    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::BELT_CONVEYOR; }

    void addRidingObject(platform::PhysicsBody* body);
    void removeRidingObject(platform::PhysicsBody* body);
    const platform::Vector<platform::PhysicsBody*>& getRiders() const { return _riders; }

    bool onContactBegin(platform::PhysicsContact& contact);
    void onContactSeparate(platform::PhysicsContact& contact);

    platform::Sprite* getFirstGear() const { return _firstGear; }
    platform::Sprite* getSecondGear() const { return _secondGear; }

private:
    BeltConveyor() = default;
    bool initWithSetting(const Setting& setting);
    void generatePhysicsBody();
    // The other body of a contact with this belt's body, or null.
    platform::PhysicsBody* otherBodyOnBelt(platform::PhysicsContact& contact) const;

    // Held so that a body leaving the world is never touched.
    platform::Vector<platform::PhysicsBody*> _riders;
    DirectionType _direction = RIGHT;
    platform::Sprite* _secondGear = nullptr;
    platform::Sprite* _firstGear = nullptr;
    int _speed = DEFAULT_SPEED;
    platform::NineSliceSprite* _face = nullptr;
    platform::Node* _bodyHolder = nullptr;
    float _length = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};
