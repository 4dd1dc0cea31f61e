#pragma once

namespace platform {

// Surface of a shape: density gives mass from area; restitution and friction are
// multiplied pairwise by the solver.
struct PhysicsMaterial {
    float density = 0.0f;
    float restitution = 0.0f;
    float friction = 0.0f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float densityValue, float restitutionValue, float frictionValue)
        : density(densityValue), restitution(restitutionValue), friction(frictionValue)
    {
    }
};

// Used by the body factories when no material is given.
inline constexpr PhysicsMaterial PHYSICSBODY_MATERIAL_DEFAULT {0.1f, 0.5f, 0.5f};
// Used by the shape constructors when no material is given.
inline constexpr PhysicsMaterial PHYSICSSHAPE_MATERIAL_DEFAULT {0.0f, 0.0f, 0.0f};

} // namespace platform
