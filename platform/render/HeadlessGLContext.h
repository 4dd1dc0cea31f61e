#pragma once

#include "platform/render/GL.h"
#include "platform/render/GLSurface.h"

#include <memory>
#include <string>

namespace platform {

// OpenGL ES 2.0 without a display: an EGL surfaceless context (Mesa llvmpipe) whose
// default framebuffer is a framebuffer object of the frame size with a colour buffer of
// 8-bit channels and a stencil buffer that is attached only while clipping draws. The
// colour buffer is stored BGRA where the driver can, the order llvmpipe fills plain
// colour fastest in, and RGBA otherwise.
class HeadlessGLContext : public GLSurface {
public:
    // Null with the reason in `error` when EGL or the framebuffer cannot be set up. With
    // `sharedWith`, textures, buffers and programs of either context are valid in both.
    static std::unique_ptr<HeadlessGLContext> create(int width, int height, std::string* error = nullptr,
                                                     const HeadlessGLContext* sharedWith = nullptr);
    ~HeadlessGLContext() override;

    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    void makeCurrent();
    void bindDefaultFramebuffer() override;
    int getFramebufferWidth() const override { return _width; }
    int getFramebufferHeight() const override { return _height; }
    // No window: finishes the frame's GL work.
    void swapBuffers() override;
    void attachStencilBuffer() override;
    void detachStencilBuffer() override;
    bool clipsPastEdgesOnlyWithStencil() const override { return _colorTexture != 0; }

private:
    HeadlessGLContext(int width, int height) : _width(width), _height(height) {}
    bool initialize(std::string* error, const HeadlessGLContext* sharedWith);
    // Attaches a BGRA texture as the colour buffer; false, with nothing attached, where
    // the driver has none that can be drawn into.
    bool attachBgraColourTexture();

    int _width;
    int _height;
    void* _display = nullptr;
    void* _context = nullptr;
    GLuint _framebuffer = 0;
    GLuint _colorBuffer = 0;
    GLuint _colorTexture = 0;
    GLuint _stencilBuffer = 0;
    bool _stencilAttached = false;
};

} // namespace platform
