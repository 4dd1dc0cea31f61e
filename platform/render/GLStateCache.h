#pragma once

#include "platform/render/GL.h"

#include <cstdint>

namespace platform {

// Remembers the GL state the engine set last so repeated binds are skipped. Code
// that changes GL state behind the engine's back (custom commands) calls
// invalidate(); the renderer does so after every custom command.
class GLStateCache {
public:
    static constexpr int TEXTURE_UNITS = 8;

    static void useProgram(GLuint program);
    static void bindTexture2D(int unit, GLuint texture);
    static void bindArrayBuffer(GLuint buffer);
    static void bindElementBuffer(GLuint buffer);
    // (ONE, ZERO) switches blending off.
    static void blendFunc(GLenum source, GLenum destination);
    // Enables exactly the vertex attributes whose bits are set.
    static void enableVertexAttributes(std::uint32_t mask);

    // Forget everything: the next call of each kind reaches GL.
    static void invalidate();
    // A GL object was deleted; its name may come back for a new object.
    static void forgetTexture(GLuint texture);
    static void forgetProgram(GLuint program);
    static void forgetBuffer(GLuint buffer);
};

} // namespace platform
