#pragma once

namespace platform {
class GLProgram;
}

// The program that draws a sprite in grey, built from "res/shader/gray.vsh" and
// "res/shader/gray.fsh" on first use and kept for the life of the process.
class GrayScaleShader {
public:
    // Null when the program does not build; the next call tries again.
    static platform::GLProgram* getShaderProgram();

private:
    static platform::GLProgram* shader;
};
