#pragma once

#include "game/system/ContactCategories.h"

#include <initializer_list>

namespace platform {
class PhysicsBody;
}

// The category, contact-test and collision lists of one kind of body. A constant record
// over constant storage; it owns nothing.
struct PhysicsBitmask {
    std::initializer_list<ContactCategories> category;
    std::initializer_list<ContactCategories> contactTest;
    std::initializer_list<ContactCategories> collision;

    // Sets the body's category, contact-test and collision masks, in that order. The body
    // applies them to the shapes it holds now, so call this after adding every shape.
    void setToPhysicsBody(platform::PhysicsBody* body) const;
};
