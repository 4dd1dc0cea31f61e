#pragma once

#include "platform/render/HeadlessGLContext.h"
#include "platform/scene/GLView.h"

#include <memory>
#include <string>

namespace platform {

// The view of headless runs: an offscreen EGL context of the frame size. Input comes
// from the runner's script, not from here.
class HeadlessView : public GLView {
public:
    // Null with the reason in error when no GL context can be made.
    static HeadlessView* create(int width, int height, std::string* error);

    bool isOpenGLReady() override { return true; }
    void swapBuffers() override { _context->swapBuffers(); }
    GLSurface* getSurface() const { return _context.get(); }

private:
    explicit HeadlessView(std::unique_ptr<HeadlessGLContext> context) : _context(std::move(context)) {}

    std::unique_ptr<HeadlessGLContext> _context;
};

} // namespace platform
