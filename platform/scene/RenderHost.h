#pragma once

namespace platform {

class Renderer;

// What the director renders a frame through. beginFrame binds the default framebuffer,
// clears it and returns the renderer the visit queues into; endFrame executes the
// queued commands; present shows the frame.
class RenderHost {
public:
    virtual ~RenderHost() = default;
    virtual Renderer* beginFrame() = 0;
    virtual void endFrame() = 0;
    virtual void present() = 0;
};

} // namespace platform
