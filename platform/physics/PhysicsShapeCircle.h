#pragma once

#include "platform/physics/PhysicsShape.h"

#include <cstddef>

namespace platform {

// A circle. Under unequal scale the radius follows |scale x|.
class PhysicsShapeCircle : public PhysicsShape {
public:
    ~PhysicsShapeCircle() override;

    static PhysicsShapeCircle* create(float radius, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO);

    float getRadius() const { return _radius; }
    Vec2 getOffset() const override { return _offset; }

protected:
    void applyScale(const Vec2& scale) override;
    double momentOfUnitMass() const override;

private:
    friend class PhysicsBody;

    // Without a standalone shape's bounding box.
    static PhysicsShapeCircle* createForBody(float radius, const PhysicsMaterial& material, const Vec2& offset);
    PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset);
    void updateMassProperties();

    float _baseRadius;
    Vec2 _baseOffset;
    float _radius;
    Vec2 _offset;
    // The Chipmunk shape lives in _cpShapeRoom; the room's size is checked against
    // Chipmunk's struct where that is known.
    static constexpr std::size_t CP_CIRCLE_SHAPE_BYTES = 232;
    alignas(8) unsigned char _cpShapeRoom[CP_CIRCLE_SHAPE_BYTES];
};

} // namespace platform
