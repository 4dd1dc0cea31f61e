#pragma once

#include "platform/render/DrawNode.h"

namespace platform {

class PhysicsWorld;

// Draws the outlines of a world's shapes and its joints, in world coordinates, each
// frame it is drawn. The world puts it on top of its scene while its debug-draw mask is on.
class PhysicsDebugNode : public DrawNode {
public:
    static PhysicsDebugNode* create(PhysicsWorld* world);

    // Rebuilds the drawing from the world's current poses.
    void redraw();
    void detachWorld() { _world = nullptr; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    explicit PhysicsDebugNode(PhysicsWorld* world);

    PhysicsWorld* _world;
};

} // namespace platform
