#pragma once

#include "game/system/ContactCategories.h"
#include "game/system/PhysicsUtil.h"
#include "platform/physics/PhysicsBody.h"

#include <cstdint>
#include <initializer_list>

// The category, contact-test and collision lists of one kind of body. A constant record
// over constant storage; it owns nothing.
struct PhysicsBitmask {
    std::initializer_list<ContactCategories> category;
    std::initializer_list<ContactCategories> contactTest;
    std::initializer_list<ContactCategories> collision;
    // The lists' masks, worked out with the record (when compiling, for a constant one).
    std::uint32_t categoryMask = static_cast<std::uint32_t>(PhysicsUtil::enumToBitmask(category));
    std::uint32_t contactTestMask = static_cast<std::uint32_t>(PhysicsUtil::enumToBitmask(contactTest));
    std::uint32_t collisionMask = static_cast<std::uint32_t>(PhysicsUtil::enumToBitmask(collision));

    // Sets the body's category, contact-test and collision masks, in that order. The body
    // applies them to the shapes it holds now, so call this after adding every shape.
    void setToPhysicsBody(platform::PhysicsBody* body) const
    {
        body->setCategoryBitmask(categoryMask);
        body->setContactTestBitmask(contactTestMask);
        body->setCollisionBitmask(collisionMask);
    }
};
