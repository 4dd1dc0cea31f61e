#pragma once

#include "game/system/object/ShapePolygon.h"

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"

#include <new>

// One fixture of a shape-file body as read: a circle or a list of polygons, with the
// material of its shapes. Kept values the bodies do not use are read for completeness
// of the definition.
class FixtureData : public platform::Ref {
public:
    enum class Type { POLYGON = 0, CIRCLE = 1 };

    static FixtureData* create()
    {
        auto* fixture = new (std::nothrow) FixtureData();
        return platform::autoreleaseIfInitialized(fixture, fixture != nullptr);
    }

    Type fixtureType = Type::POLYGON;
    float mass = 0.0f;
    float elasticity = 0.0f;
    float friction = 0.0f;
    platform::Vec2 surfaceVelocity;
    int collisionType = 0;
    int group = 0;
    int layers = 0;
    // Sum of the polygons' signed areas, or the circle's area.
    float area = 0.0f;
    // Sum of the polygons' moments, or the circle's moment.
    float moment = 0.0f;
    bool isSensor = false;
    // Circle fixtures only.
    platform::Vec2 center;
    float radius = 0.0f;
    platform::Vector<ShapePolygon*> polygons;

private:
    FixtureData() = default;
};
