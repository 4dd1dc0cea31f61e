#pragma once

#include "platform/base/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"

// The shared materials (density, restitution, friction) and the gravity of the stage world.
inline constexpr platform::PhysicsMaterial OBJECT_MATERIAL {1.0f, 0.1f, 0.5f};
inline constexpr platform::PhysicsMaterial PEN_BASE_MATERIAL {0.5f, 0.3f, 0.5f};
inline constexpr platform::PhysicsMaterial POLYGON_MATERIAL {1.0f, 0.1f, 0.5f};
inline constexpr platform::PhysicsMaterial FRICTIONLESS_MATERIAL {1.0f, 0.1f, 0.0f};
inline constexpr platform::PhysicsMaterial BOUNCY_MATERIAL {1.0f, 1.0f, 0.0f};
inline constexpr platform::PhysicsMaterial BOLD_LINE_MATERIAL {0.7f, 0.1f, 0.5f};
inline constexpr platform::PhysicsMaterial HEAVY_MATERIAL {1000.0f, 0.1f, 1.0f};

// Points per second squared.
inline constexpr platform::Vec2 GRAVITY {0.0f, -500.0f};
