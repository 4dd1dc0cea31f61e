#pragma once

#include "game/system/FixtureData.h"

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"

#include <new>

// One named body of a shape file: its fixtures in file order and the mass and moment given
// to the bodies built from it.
class BodyDef : public platform::Ref {
public:
    static BodyDef* create()
    {
        auto* definition = new (std::nothrow) BodyDef();
        return platform::autoreleaseIfInitialized(definition, definition != nullptr);
    }

    // Read and kept; bodies are centred on their node's anchor instead.
    platform::Vec2 anchorPoint;
    platform::Vector<FixtureData*> fixtures;
    float mass = 0.0f;
    // The sum of the fixtures' moments.
    float moment = 0.0f;

private:
    BodyDef() = default;
};
