#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

#include <string>

namespace platform {
class PhysicsContact;
class Sprite;
} // namespace platform

// A static deadly bar: a ball touching its body dies. The editor lengthens the drawn bar
// through setScale; the body keeps the length given at creation.
class Laser : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    // Only the height is used: the thickness of the bar and its body.
    static constexpr platform::Size LASER_UNIT_SIZE {34.0f, 14.0f};
    static inline const std::string LASER_MATERIAL_FILE {"res/gimmick/texture/laser.png"};
    static constexpr float HEIGHT = 24.0f;
    static constexpr int Z_ORDER = 2;
    static constexpr float FLIP_INTERVAL = 0.2f;

    static Laser* create(float length);
    // From a stage JSON entry: the first "size" value is the length.
    static Laser* create(const rapidjson::Value& entry);

    float getScaleX() const override { return _scaleX; }
    float getScaleY() const override { return 1.0f; }
    using Node::setScale;
    // Lays the bar out at length x scaleX; scaleY is ignored and the node keeps scale 1.
    void setScale(float scaleX, float scaleY) override;
    void onEnter() override;
    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::LASER; }

    bool onContactBegin(platform::PhysicsContact& contact);
    void onContactSeparate(platform::PhysicsContact& contact);

    float getLength() const { return _length; }
    platform::Sprite* getBarSprite() const { return _barSprite; }

private:
    static constexpr int FLIP_ACTION_TAG = 0x1a5e;

    Laser() = default;
    bool initWithLength(float length);
    void generatePhysicsBody();
    void startLaserAnimation();

    platform::Node* _bodyNode = nullptr;
    float _scaleX = 1.0f;
    float _length = 1.0f;
    platform::Sprite* _barSprite = nullptr;
};
