#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Node.h"

#include <array>

// An eight-spoked wheel with a three-ring hub that turns at a constant rate. Built by story
// stages only; its entry writes nothing.
class Gear : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    // 0 turns clockwise, any other value counter-clockwise.
    using Direction = int;
    static constexpr float SPEED = 30.0f;
    static constexpr int SPOKES = 8;
    static constexpr int Z_ORDER = 4;

    static Gear* create(Direction direction, float size, bool dynamic, float toothSize, const platform::Color4F& color,
                        const platform::PhysicsMaterial& material);

    // The corners of a rectangle of length |b - a| and the width, centred on the origin
    // and turned along b - a.
    static std::array<platform::Vec2, 4> createRotateLineVertices(const platform::Vec2& a, const platform::Vec2& b,
                                                                  float width);

    void update(float dt) override;
    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::GEAR; }

    Direction getDirection() const { return _direction; }
    float getToothSize() const { return _toothSize; }

private:
    Gear() = default;
    bool initWithShape(Direction direction, float size, bool dynamic, float toothSize, const platform::Color4F& color,
                       const platform::PhysicsMaterial& material);

    float _speed = SPEED;
    Direction _direction = 0;
    float _toothSize = 0.0f;
};
