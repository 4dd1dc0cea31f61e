/*
 * Sets up an offscreen OpenGL ES 2.0 context through EGL and the framebuffer object that takes the
 * place of a window's back buffer. create checks the size and runs initialize, which opens a
 * display, makes a context current without a surface, loads the extensions and then builds the
 * attachments; each step relies on the ones before. When a step fails, the caller gets null and
 * the destructor cleans up the half-built object. From then on a flag tracks whether the stencil
 * buffer is attached, so repeated requests cost nothing.
 */
#include "platform/render/HeadlessGLContext.h"

#include "platform/render/GLExtensions.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace platform {

namespace {

// Returns false so that a caller can report and leave in one statement; the error pointer may be
// null.
bool fail(std::string* error, const std::string& message)
{
    if (error != nullptr) {
        *error = message;
    }
    return false;
}

EGLDisplay openDisplay()
{
    // Client extensions are asked for without a display. An EGL that does not support this query
    // returns null, hence the test before strstr.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (clientExtensions != nullptr && std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless") != nullptr) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // An extension's entry point has to be fetched at run time. If it is missing, or gives no
        // display, the default display below is tried.
        if (getPlatformDisplay != nullptr) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) {
                return display;
            }
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

void* loadProc(const char* name)
{
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

} // namespace

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int width, int height, std::string* error,
                                                             const HeadlessGLContext* sharedWith)
{
    if (width <= 0 || height <= 0) {
        fail(error, "frame size must be positive");
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<HeadlessGLContext> context(new HeadlessGLContext(width, height));
    if (!context->initialize(error, sharedWith)) {
        return nullptr;
    }
    return context;
}

bool HeadlessGLContext::initialize(std::string* error, const HeadlessGLContext* sharedWith)
{
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        return fail(error, "no EGL display");
    }
    _display = display;
    // A surface type of 0 asks for no kind of surface. Left out, EGL would default to requiring
    // window support, which a platform without surfaces need not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_SURFACE_TYPE,
                                       0,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count == 0) {
        return fail(error, "no EGL configuration for OpenGL ES 2.0");
    }
    // eglCreateContext makes a context for the API bound at that moment, so the binding comes
    // first.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        return fail(error, "OpenGL ES is not available");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext shareGroup = sharedWith != nullptr ? static_cast<EGLContext>(sharedWith->_context) : EGL_NO_CONTEXT;
    EGLContext context = eglCreateContext(display, config, shareGroup, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        return fail(error, "cannot create an OpenGL ES 2.0 context");
    }
    // Stored before the steps that can still fail, because the destructor cleans up only when this
    // is set.
    _context = context;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        return fail(error, "surfaceless contexts are not supported");
    }
    GLExtensions::load(loadProc);

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (!attachBgraColourTexture()) {
        glGenRenderbuffers(1, &_colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    }
    // The stencil buffer is attached for the completeness check, so that colour and stencil are
    // tested as a pair, and detached once it passes.
    _stencilBuffer = GLExtensions::attachStencilBuffer(_width, _height);
    _stencilAttached = true;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return fail(error, "the frame's framebuffer is incomplete");
    }
    detachStencilBuffer();
    glViewport(0, 0, _width, _height);
    return true;
}

bool HeadlessGLContext::attachBgraColourTexture()
{
    if (!GLExtensions::hasExtension("GL_EXT_texture_format_BGRA8888")) {
        return false;
    }
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, _width, _height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    // Both tests count: a driver may accept the texture's storage and still refuse to draw into
    // that format.
    if (glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        return true;
    }
    // Frees the attachment point for the renderbuffer that initialize falls back to. The name must
    // return to 0, as clipsPastEdgesOnlyWithStencil reads it to tell which kind of colour buffer
    // is in use.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glDeleteTextures(1, &_colorTexture);
    _colorTexture = 0;
    return false;
}

HeadlessGLContext::~HeadlessGLContext()
{
    if (_context != nullptr) {
        // GL deletes objects of the current context, and another one may be current by now.
        makeCurrent();
        // GL ignores the name 0, so whichever of the colour buffer and colour texture was not made
        // needs no test.
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_colorBuffer);
        glDeleteTextures(1, &_colorTexture);
        glDeleteRenderbuffers(1, &_stencilBuffer);
        // EGL puts off destroying a context that is still current, so the thread lets go of it
        // first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }
}

void HeadlessGLContext::makeCurrent()
{
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

void HeadlessGLContext::bindDefaultFramebuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

// Changes whichever framebuffer is bound, while the flag speaks for this context's own; that one
// must be bound when this or detachStencilBuffer is called.
void HeadlessGLContext::attachStencilBuffer()
{
    if (!_stencilAttached) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
        _stencilAttached = true;
    }
}

void HeadlessGLContext::detachStencilBuffer()
{
    if (_stencilAttached) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        _stencilAttached = false;
    }
}

void HeadlessGLContext::swapBuffers()
{
    // Nothing paces an offscreen frame: without the wait the next frames are queued
    // behind this one, each holding its binned commands.
    glFinish();
}

} // namespace platform
