#pragma once

#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {

inline constexpr float FIXED_STEP = 0.016666668f;

// A running physics scene, with helpers to place bodies and hear contacts.
class PhysicsSceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A node at the position, in the parent (the scene by default), carrying the body.
    Node* addBodyNode(PhysicsBody* body, const Vec2& position, Node* parent = nullptr);
    void steps(int count);
    EventListenerPhysicsContact* listen(std::function<bool(PhysicsContact&)> onBegin,
                                        std::function<void(PhysicsContact&)> onSeparate = nullptr);

    Scene* _scene = nullptr;
    PhysicsWorld* _world = nullptr;
};

} // namespace platform
