#pragma once

#include "platform/base/Ref.h"

namespace platform {

class Node;
class PhysicsBody;
class PhysicsWorld;
class Scene;

// A body attached to a node. The node reports its life and its transform changes;
// the physics module implements this.
class NodeBody : public Ref {
public:
    // A physics body seen as the node body it is. Physics bodies register the conversion
    // when they are made, so this module needs none of the physics module's headers.
    static NodeBody* ofPhysicsBody(PhysicsBody* body);
    using PhysicsBodyConversion = NodeBody* (*)(PhysicsBody* body);

    virtual void nodeAttached(Node* node) = 0;
    virtual void nodeDetached(Node* node) = 0;
    virtual void nodeEntered(Node* node) = 0;
    virtual void nodeExited(Node* node) = 0;
    virtual void nodeTransformChanged(Node* node) = 0;

protected:
    static void registerPhysicsBodyConversion(PhysicsBodyConversion conversion);
};

// A world owned by a scene, told when its scene enters and leaves the stage.
class SceneWorld : public Ref {
public:
    virtual void sceneEntered(Scene* scene) = 0;
    virtual void sceneExited(Scene* scene) = 0;
    // The same world when it is a physics world, else null.
    virtual PhysicsWorld* asPhysicsWorld() { return nullptr; }
};

} // namespace platform
