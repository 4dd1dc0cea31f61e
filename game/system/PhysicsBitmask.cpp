/*
 * Gives a physics body its three masks, folding each category list into bits at the time of the
 * call.
 */
#include "game/system/PhysicsBitmask.h"

#include "game/system/PhysicsUtil.h"
#include "platform/physics/PhysicsBody.h"

#include <cstdint>

void PhysicsBitmask::setToPhysicsBody(platform::PhysicsBody* body) const
{
    body->setCategoryBitmask(static_cast<std::uint32_t>(PhysicsUtil::enumToBitmask(category)));
    body->setContactTestBitmask(static_cast<std::uint32_t>(PhysicsUtil::enumToBitmask(contactTest)));
    body->setCollisionBitmask(static_cast<std::uint32_t>(PhysicsUtil::enumToBitmask(collision)));
}
