#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Vector.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

namespace platform {
class Label;
class PhysicsContact;
} // namespace platform

class Laser;

// A static T-shaped button. The switch a ball touches removes the lasers linked to it,
// sinks and vanishes.
class Switch : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    static constexpr const char* TEXT = "T";
    static constexpr float FONT_SIZE = 50.0f;
    static constexpr float SINK_SECONDS = 0.3f;

    // A null laser links nothing.
    static Switch* create(Laser* laser);
    static Switch* create(const rapidjson::Value& entry);

    ~Switch() override;

    // Retains the laser; null is ignored.
    void addLaser(Laser* laser);
    const platform::Vector<Laser*>& getLasers() const { return _lasers; }

    float getScaleX() const override { return 1.0f; }
    float getScaleY() const override { return 1.0f; }
    using Node::setScale;
    // A switch cannot be scaled.
    void setScale(float scaleX, float scaleY) override;
    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::SWITCH; }

    bool onContactBegin(platform::PhysicsContact& contact);
    void onContactSeparate(platform::PhysicsContact& contact);

    platform::Label* getButtonLabel() const { return _buttonLabel; }

private:
    Switch() = default;
    bool initWithLaser(Laser* laser);
    void generatePhysicsBody();
    void sink();

    platform::Vector<Laser*> _lasers;
    platform::Label* _buttonLabel = nullptr;
    bool _sinking = false;
};
