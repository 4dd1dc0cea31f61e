#include "platform/scene/NodeBody.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<NodeBody::PhysicsBodyConversion>& physicsBodyConversion()
{
    static std::atomic<NodeBody::PhysicsBodyConversion> conversion {nullptr};
    return conversion;
}

} // namespace

NodeBody* NodeBody::ofPhysicsBody(PhysicsBody* body)
{
    // A physics body's constructor has registered the conversion before any body exists.
    return body != nullptr ? physicsBodyConversion().load(std::memory_order_acquire)(body) : nullptr;
}

void NodeBody::registerPhysicsBodyConversion(PhysicsBodyConversion conversion)
{
    physicsBodyConversion().store(conversion, std::memory_order_release);
}

} // namespace platform
