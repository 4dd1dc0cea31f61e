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
    // For a surface whose default framebuffer holds its stencil buffer only while clipping
    // draws into it: attaches and detaches that buffer (its contents stay). Drawing without
    // one lets a software GL drop work that later opaque drawing covers. Surfaces whose
    // framebuffer always has one do nothing.
    virtual void attachStencilBuffer() {}
    virtual void detachStencilBuffer() {}
    // Whether the GL clips what reaches past the framebuffer's edges only while the stencil
    // buffer is attached (llvmpipe's fast fill path leaves it to the rasterizer, whose
    // texture coordinates come out a rounding apart).
    virtual bool clipsPastEdgesOnlyWithStencil() const { return false; }
};

} // namespace platform
