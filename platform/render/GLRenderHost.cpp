/*
 * Wraps the renderer's work for one surface into a frame. beginFrame binds the target, clears it
 * and hands the renderer a projection and stencil hooks; commands are then queued on the returned
 * renderer, endFrame executes them and present swaps. One flag, settled in beginFrame, tells
 * endFrame whether it must draw or may skip an unchanged picture; another tells present whether
 * anything was drawn.
 */
#include "platform/render/GLRenderHost.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/GL.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLSurface.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace platform {

GLRenderHost::GLRenderHost(GLSurface* surface) : _surface(surface)
{
    Director::getInstance()->setTextureCache(TextureCache::getInstance());
}

GLRenderHost::~GLRenderHost()
{
    Director* director = Director::getInstance();
    // The director may have been given another host since; that one must stay registered.
    if (director->getRenderHost() == this) {
        director->setRenderHost(nullptr);
    }
}

Renderer* GLRenderHost::beginFrame()
{
    Director::getInstance()->setTextureCache(TextureCache::getInstance());
    _surface->bindDefaultFramebuffer();
    Rect viewport(0.0f, 0.0f, static_cast<float>(_surface->getFramebufferWidth()),
                  static_cast<float>(_surface->getFramebufferHeight()));
    Size design = _designSize;
    // One side at zero or less counts as unset for both. The director's size then applies, with
    // the view's viewport in place of the whole framebuffer.
    if (design.width <= 0.0f || design.height <= 0.0f) {
        Director* director = Director::getInstance();
        design = director->getWinSize();
        if (const GLView* view = director->getOpenGLView()) {
            viewport = view->getViewport();
        }
    }
    glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    // glClear obeys the scissor box and the write masks, so values left from earlier drawing would
    // keep parts of the buffers uncleared.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearDepthf(1.0f);
    glClearStencil(0);
    const Color4F black(0.0f, 0.0f, 0.0f, 1.0f);
    // Bands show as a shifted origin: a 1920 by 1080 area centred in a 1920 by 1200 framebuffer
    // starts at y = 60.
    const bool banded = viewport.origin.x > 0.0f || viewport.origin.y > 0.0f;
    // The bands' clear has already drawn: such a frame is drawn whole.
    _drawsEvenIfUnchanged = !_leavesUnchangedFramesUndrawn || banded || _nextFrameRead;
    // The request has been taken into the flag above, so it covers one frame only.
    _nextFrameRead = false;
    if (banded) {
        // A quad covering the design area leaves the bands: they are cleared now.
        glClearColor(black.r, black.g, black.b, black.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    Renderer* renderer = Renderer::getInstance();
    if (!banded) {
        GLint framebuffer = 0;
        // Asked from GL because a surface's default framebuffer can be an object with a name other
        // than 0.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        // Left out when the frame's first command covers it.
        renderer->clearFrameBeforeDrawing(static_cast<GLuint>(framebuffer), black);
    }
    renderer->setDefaultProjection(Mat4::orthographic(0.0f, design.width, 0.0f, design.height));
    GLSurface* surface = _surface;
    renderer->setStencilProvider({[surface] { surface->attachStencilBuffer(); },
                                  [surface] { surface->detachStencilBuffer(); },
                                  surface->clipsPastEdgesOnlyWithStencil()});
    return renderer;
}

void GLRenderHost::endFrame()
{
    // Undoes any change of render target made since beginFrame.
    _surface->bindDefaultFramebuffer();
    Renderer* renderer = Renderer::getInstance();
    if (_drawsEvenIfUnchanged) {
        renderer->render();
        _drawnSincePresent = true;
    } else if (renderer->renderUnlessUnchanged()) {
        _drawnSincePresent = true;
    }
    // The surface may not outlive this host.
    renderer->setStencilProvider({});
    GLProgram::releaseCompilerWhenIdle();
}

void GLRenderHost::present()
{
    // An undrawn frame leaves the last picture shown.
    if (_drawnSincePresent) {
        _surface->swapBuffers();
    }
    // Reset after the test, so a second call without new drawing does not swap again.
    _drawnSincePresent = false;
}

Image* GLRenderHost::captureFrame() const
{
    _surface->bindDefaultFramebuffer();
    return FramebufferReader::readPixels(0, 0, _surface->getFramebufferWidth(), _surface->getFramebufferHeight());
}

} // namespace platform
