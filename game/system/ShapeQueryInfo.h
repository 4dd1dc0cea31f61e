#pragma once

#include "platform/base/Vec2.h"

#include <vector>

namespace platform {
class PhysicsShape;
}

// One contact between a query shape and a shape of the world.
struct ShapeQueryContactData {
    platform::Vec2 point;
    platform::Vec2 normal;
    float distance = 0.0f;
};

// The contacts of the query shape with one overlapping shape of the world.
struct ShapeQueryInfo {
    platform::PhysicsShape* shape = nullptr;
    std::vector<ShapeQueryContactData> contacts;
};
