#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/render/GL.h"
#include "platform/render/Mat4.h"

#include <string>
#include <vector>

namespace platform {

class GLProgram;
class Texture2D;

// Uniform values of one node over a shared program. Commands with the same state
// batch together.
class GLProgramState : public Ref {
public:
    // A new state over the program, autoreleased.
    static GLProgramState* create(GLProgram* program);
    // The state shared by every node using the program with no values of its own.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // Drops the shared states (their programs go with them unless held elsewhere).
    static void purgeSharedStates();

    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _program; }

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    // Binds the texture to its own unit (1 and up; unit 0 is the command's texture).
    void setUniformTexture(const std::string& name, Texture2D* texture);

    // Whether any value was set on the state.
    bool hasValues() const { return !_uniforms.empty(); }

    // Uses the program and sets the standard matrices and every value.
    void apply(const Mat4& projection);

private:
    enum class Kind { INT, FLOAT, VEC2, VEC4, TEXTURE };
    struct Uniform {
        std::string name;
        GLint location = -1;
        Kind kind = Kind::FLOAT;
        float values[4] = {0, 0, 0, 0};
        int intValue = 0;
        Texture2D* texture = nullptr;
    };

    explicit GLProgramState(GLProgram* program);
    Uniform& uniformNamed(const std::string& name, Kind kind);

    GLProgram* _program;
    std::vector<Uniform> _uniforms;
    int _nextTextureUnit = 1;
};

} // namespace platform
