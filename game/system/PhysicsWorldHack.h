#pragma once

#include "game/system/ShapeQueryInfo.h"

#include <functional>

namespace platform {
class PhysicsShape;
class PhysicsWorld;
} // namespace platform

// Overlap queries of a shape against every shape of a world, whatever the masks.
class PhysicsWorldHack {
public:
    // Called per overlapping shape of the world; false stops further reports.
    using ShapeQueryFunction =
        std::function<bool(platform::PhysicsWorld& world, const ShapeQueryInfo& info, void* data)>;

    PhysicsWorldHack() = delete;

    // True when the shape (in world coordinates when it has no body) overlaps at least one
    // shape of the world; an empty function gives false. Pending additions and removals of
    // bodies are applied first.
    static bool shapeQuery(platform::PhysicsWorld* world, ShapeQueryFunction function, platform::PhysicsShape* shape,
                           void* data);
    // A query function that wants every overlap.
    static bool acceptAnyShape(platform::PhysicsWorld& world, const ShapeQueryInfo& info, void* data);
};
