/*
 * Keeps the current context's extension string and the function pointers resolved from it, all in
 * static state. load fills both, and the queries read them, with hasExtension loading the string
 * itself if none has been read yet. A pointer left null means the feature is not offered.
 */
#include "platform/render/GLExtensions.h"

#include <cstring>

namespace platform {

PFNGLBLITFRAMEBUFFERNVPROC GLExtensions::blitFramebuffer = nullptr;
PFNGLGENVERTEXARRAYSOESPROC GLExtensions::genVertexArrays = nullptr;
PFNGLBINDVERTEXARRAYOESPROC GLExtensions::bindVertexArray = nullptr;
PFNGLDELETEVERTEXARRAYSOESPROC GLExtensions::deleteVertexArrays = nullptr;
std::string GLExtensions::_extensions;
bool GLExtensions::_loaded = false;

void GLExtensions::load(ProcLoader loader)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The padding spaces let hasExtension match whole names only: GL_OES_vertex_array is not found
    // inside GL_OES_vertex_array_object.
    _extensions = text != nullptr ? std::string(" ") + text + " " : std::string();
    _loaded = text != nullptr;
    // Cleared before resolving, so that a load for another context keeps no pointer from the
    // previous one.
    genVertexArrays = nullptr;
    bindVertexArray = nullptr;
    deleteVertexArrays = nullptr;
    blitFramebuffer = nullptr;
    if (loader == nullptr) {
        return;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Comparing 11 characters accepts any 3.x version, where the blit is a core function without
    // the NV suffix.
    if (version != nullptr && std::strncmp(version, "OpenGL ES 3", 11) == 0) {
        blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERNVPROC>(loader("glBlitFramebuffer"));
    } else if (hasExtension("GL_NV_framebuffer_blit")) {
        blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERNVPROC>(loader("glBlitFramebufferNV"));
    }
    if (hasExtension("GL_OES_vertex_array_object")) {
        genVertexArrays = reinterpret_cast<PFNGLGENVERTEXARRAYSOESPROC>(loader("glGenVertexArraysOES"));
        bindVertexArray = reinterpret_cast<PFNGLBINDVERTEXARRAYOESPROC>(loader("glBindVertexArrayOES"));
        deleteVertexArrays = reinterpret_cast<PFNGLDELETEVERTEXARRAYSOESPROC>(loader("glDeleteVertexArraysOES"));
    }
}

bool GLExtensions::hasExtension(const std::string& name)
{
    if (!_loaded) {
        load(nullptr);
    }
    return _extensions.find(" " + name + " ") != std::string::npos;
}

bool GLExtensions::supportsShareableVAOs()
{
    return genVertexArrays != nullptr && bindVertexArray != nullptr && deleteVertexArrays != nullptr;
}

// The target framebuffer must be bound beforehand. Unbinding the renderbuffer at the end leaves it
// attached, and the caller has to delete the returned name.
GLuint GLExtensions::attachStencilBuffer(int width, int height)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return buffer;
}

} // namespace platform
