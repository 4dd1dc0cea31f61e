#include "platform/render/GLRenderHost.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/GL.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLSurface.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"

namespace platform {

GLRenderHost::GLRenderHost(GLSurface* surface) : _surface(surface)
{
    Director::getInstance()->setTextureCache(TextureCache::getInstance());
}

GLRenderHost::~GLRenderHost()
{
    Director* director = Director::getInstance();
    if (director->getRenderHost() == this) {
        director->setRenderHost(nullptr);
    }
}

Renderer* GLRenderHost::beginFrame()
{
    Director::getInstance()->setTextureCache(TextureCache::getInstance());
    _surface->bindDefaultFramebuffer();
    int width = _surface->getFramebufferWidth();
    int height = _surface->getFramebufferHeight();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    Size design = _designSize;
    if (design.width <= 0.0f || design.height <= 0.0f) {
        design = Director::getInstance()->getWinSize();
    }
    Renderer* renderer = Renderer::getInstance();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // Left out when the frame's first command covers it.
    renderer->clearFrameBeforeDrawing(static_cast<GLuint>(framebuffer), Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    renderer->setDefaultProjection(Mat4::orthographic(0.0f, design.width, 0.0f, design.height));
    return renderer;
}

void GLRenderHost::endFrame()
{
    _surface->bindDefaultFramebuffer();
    Renderer::getInstance()->render();
    // The programs a frame builds share one set of compiler tables.
    GLProgram::releaseCompilerAfterBuilds();
}

void GLRenderHost::present()
{
    _surface->swapBuffers();
}

Image* GLRenderHost::captureFrame() const
{
    _surface->bindDefaultFramebuffer();
    return FramebufferReader::readPixels(0, 0, _surface->getFramebufferWidth(), _surface->getFramebufferHeight());
}

} // namespace platform
