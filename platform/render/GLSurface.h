#pragma once

namespace platform {

// Where a frame is drawn: the window's back buffer or the headless context's
// framebuffer object. The context of the surface is current on the engine thread.
class GLSurface {
public:
    virtual ~GLSurface() = default;
    virtual void bindDefaultFramebuffer() = 0;
    virtual int getFramebufferWidth() const = 0;
    virtual int getFramebufferHeight() const = 0;
    virtual void swapBuffers() = 0;
};

} // namespace platform
