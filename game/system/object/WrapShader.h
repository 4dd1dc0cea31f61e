#pragma once

namespace platform {
class GLProgram;
}

// The program that repeats a texture over a texture rectangle larger than the texture,
// built once from res/shader/wrap_shader.vsh/.fsh and kept in the program cache.
class WrapShader {
public:
    static constexpr const char* KEY = "plinkora.wrap";
    static constexpr const char* VERTEX_FILE = "res/shader/wrap_shader.vsh";
    static constexpr const char* FRAGMENT_FILE = "res/shader/wrap_shader.fsh";

    WrapShader() = delete;

    // Null when the program cannot be built (no GL context or missing files); the sprite
    // then keeps its own program.
    static platform::GLProgram* getProgram();
};
