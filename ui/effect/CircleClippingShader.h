#pragma once

#include "platform/base/Vec2.h"

namespace platform {
class GLProgram;
class GLProgramState;
} // namespace platform

// Limits a sprite's drawing to a circle given in design units. The program is built
// from "res/shader/circle_clipping.vsh" and ".fsh" on first use and kept for the life of
// the process; each caller gets a state of its own with the circle's uniforms.
class CircleClippingShader {
public:
    static constexpr const char* UNIFORM_CENTRE = "circlePoint";
    static constexpr const char* UNIFORM_RADIUS = "circleRadius";

    // A new, autoreleased state over the program; null when the program does not build.
    static platform::GLProgramState* getShaderProgram(const platform::Vec2& centre, float radius);
    // Sets the circle again, in framebuffer pixels of the running view.
    static void updateUniformValues(platform::GLProgramState* state, const platform::Vec2& centre, float radius);

private:
    static platform::GLProgram* shader;
};
