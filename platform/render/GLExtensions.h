#pragma once

#include "platform/render/GL.h"

#include <string>

namespace platform {

// Entry points of the optional extensions, resolved once per context, and the
// capability queries built on them.
class GLExtensions {
public:
    using ProcLoader = void* (*)(const char* name);

    // Reads the extension string of the current context and resolves the entry
    // points through the loader of the window system (eglGetProcAddress,
    // SDL_GL_GetProcAddress). Without a call the first query reads the string
    // alone, and no vertex arrays are offered.
    static void load(ProcLoader loader);

    static bool hasExtension(const std::string& name);
    // Vertex array objects from GL_OES_vertex_array_object.
    static bool supportsShareableVAOs();
    // A new 8-bit stencil renderbuffer of that size on the bound framebuffer's stencil
    // attachment (nothing draws with a depth test); returns its name.
    static GLuint attachStencilBuffer(int width, int height);

    // Framebuffer blits from OpenGL ES 3 or GL_NV_framebuffer_blit; null without.
    static PFNGLBLITFRAMEBUFFERNVPROC blitFramebuffer;

    static PFNGLGENVERTEXARRAYSOESPROC genVertexArrays;
    static PFNGLBINDVERTEXARRAYOESPROC bindVertexArray;
    static PFNGLDELETEVERTEXARRAYSOESPROC deleteVertexArrays;

private:
    static std::string _extensions;
    static bool _loaded;
};

} // namespace platform
