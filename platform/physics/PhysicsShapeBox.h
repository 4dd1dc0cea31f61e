#pragma once

#include "platform/base/Size.h"
#include "platform/physics/PhysicsShapePolygon.h"

namespace platform {

// An axis-aligned box centred on its offset.
class PhysicsShapeBox : public PhysicsShapePolygon {
public:
    static PhysicsShapeBox* create(const Size& size, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                   const Vec2& offset = Vec2::ZERO);

    // At the current scale.
    Size getSize() const;

private:
    friend class PhysicsBody;

    // Without a standalone shape's bounding box.
    static PhysicsShapeBox* createForBody(const Size& size, const PhysicsMaterial& material, const Vec2& offset);
    PhysicsShapeBox(const Vec2* corners, const PhysicsMaterial& material, const Vec2& offset);
};

} // namespace platform
