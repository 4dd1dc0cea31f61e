#pragma once

#include "platform/base/AffineTransform.h"
#include "platform/base/Ref.h"
#include "platform/render/GL.h"
#include "platform/render/Mat4.h"

#include <string>
#include <unordered_map>

namespace platform {

// A linked vertex + fragment shader pair. The standard attributes are bound to fixed
// slots before linking, and the standard uniforms are looked up after it.
class GLProgram : public Ref {
public:
    // Attribute names and their slots.
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    enum : GLuint { VERTEX_ATTRIB_POSITION = 0, VERTEX_ATTRIB_COLOR = 1, VERTEX_ATTRIB_TEX_COORD = 2 };

    // Standard uniforms.
    static constexpr const char* UNIFORM_NAME_P_MATRIX = "u_PMatrix";
    static constexpr const char* UNIFORM_NAME_MV_MATRIX = "u_MVMatrix";
    static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";
    static constexpr const char* UNIFORM_NAME_SAMPLER0 = "u_texture";
    static constexpr const char* UNIFORM_NAME_ALPHA_THRESHOLD = "u_alphaThreshold";

    // Cache keys of the engine's programs (see GLProgramCache).
    // Sprite over vertices already in scene space: projection only.
    static constexpr const char* SHADER_SPRITE_NO_MVP = "engine.sprite.noMVP";
    static constexpr const char* SHADER_SPRITE = "engine.sprite";
    static constexpr const char* SHADER_POSITION_COLOR = "engine.positionColor";
    static constexpr const char* SHADER_ALPHA_TEST = "engine.alphaTest";
    static constexpr const char* SHADER_LABEL = "engine.label";

    // Shader files of the engine's programs, relative to the resource root.
    static constexpr const char* FILE_SPRITE_NO_MVP_VERTEX = "res/shader/sprite_nomvp.vsh";
    static constexpr const char* FILE_SPRITE_VERTEX = "res/shader/sprite.vsh";
    static constexpr const char* FILE_SPRITE_FRAGMENT = "res/shader/sprite.fsh";
    static constexpr const char* FILE_POSITION_COLOR_VERTEX = "res/shader/position_color.vsh";
    static constexpr const char* FILE_POSITION_COLOR_FRAGMENT = "res/shader/position_color.fsh";
    static constexpr const char* FILE_ALPHA_TEST_FRAGMENT = "res/shader/alpha_test.fsh";
    static constexpr const char* FILE_LABEL_FRAGMENT = "res/shader/label.fsh";

    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // Called once a frame: lets the driver free its compiler's tables once a second of
    // frames has built no program. Programs are built in bursts as screens open (the
    // splash's and the title's under a second apart), and building the tables again
    // costs more than keeping them that long.
    static void releaseCompilerWhenIdle();

    GLProgram() = default;
    ~GLProgram() override;

    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // Compiles and links; the error log is kept in getLog().
    bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // Looks up the standard uniforms again (they are looked up after linking too).
    void updateUniforms();

    void use();
    // Sets the standard matrices: projection, model-view, and their product.
    void setUniformsForBuiltins(const Mat4& projection, const AffineTransform& modelView);

    GLuint getProgram() const { return _program; }
    // -1 when the program has no such active uniform.
    GLint getUniformLocation(const std::string& name);
    const std::string& getLog() const { return _log; }

private:
    GLuint compile(GLenum type, const std::string& source);

    GLuint _program = 0;
    GLint _projectionLocation = -1;
    GLint _modelViewLocation = -1;
    GLint _mvpLocation = -1;
    GLint _samplerLocation = -1;
    std::unordered_map<std::string, GLint> _uniformLocations;
    std::string _log;
};

} // namespace platform
