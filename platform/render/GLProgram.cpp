/*
 * Builds shader programs from files or source strings and feeds them the standard matrices.
 * Creation runs from reading the files through compiling both stages, binding the attribute slots
 * and linking to looking up the uniforms; a failure at any step leaves its reason in the log and
 * no program name. Uniform locations are cached per program, and program switches go through
 * GLStateCache. A file-wide frame counter, restarted by linking, decides when the driver's shader
 * compiler may be released.
 */
#include "platform/render/GLProgram.h"

#include "platform/render/GLStateCache.h"
#include "platform/render/MissingResources.h"
#include "platform/storage/FileUtils.h"

#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr int COMPILER_IDLE_FRAMES = 60;
// Frames ended since the last build while the compiler's tables are held; none once let go.
std::optional<int> framesSinceBuild;

// The buffer has at least one zeroed byte, so an empty log still yields a valid empty string.
std::string shaderLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string programLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

} // namespace

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    auto* program = new GLProgram();
    return autoreleaseIfInitialized(program, program->initWithFilenames(vertexFile, fragmentFile));
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource)
{
    auto* program = new GLProgram();
    return autoreleaseIfInitialized(program, program->initWithByteArrays(vertexSource, fragmentSource));
}

void GLProgram::releaseCompilerWhenIdle()
{
    // Linking sets the counter to 0, so the 60th call after it releases the compiler. The reset
    // then makes further calls do nothing until another program is linked.
    if (framesSinceBuild && ++*framesSinceBuild >= COMPILER_IDLE_FRAMES) {
        glReleaseShaderCompiler();
        framesSinceBuild.reset();
    }
}

GLProgram::~GLProgram()
{
    if (_program != 0) {
        // GL may hand a deleted name to a later program, so the state cache is told to forget this
        // one first.
        GLStateCache::forgetProgram(_program);
        glDeleteProgram(_program);
    }
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    FileUtils* files = FileUtils::getInstance();
    std::string vertexSource = files->getStringFromFile(vertexFile);
    std::string fragmentSource = files->getStringFromFile(fragmentFile);
    // A missing file and an empty one are treated alike; when both sources are empty, the vertex
    // file is the one reported.
    if (vertexSource.empty() || fragmentSource.empty()) {
        const std::string& missing = vertexSource.empty() ? vertexFile : fragmentFile;
        MissingResources::reportShader(missing);
        _log = "shader file missing: " + missing;
        return false;
    }
    return initWithByteArrays(vertexSource, fragmentSource);
}

// Returns 0 on failure, after deleting the shader. Errors are appended to the log, so those of
// both stages can stand side by side.
GLuint GLProgram::compile(GLenum type, const std::string& source)
{
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    // The null length array tells GL that the source is zero-terminated.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        _log += (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource)
{
    _log.clear();
    GLuint vertexShader = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Checked only after both stages were compiled, so the log can name errors in each. Deleting 0
    // is ignored by GL, so the stage that did compile is freed without a separate case.
    if (vertexShader == 0 || fragmentShader == 0) {
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertexShader);
    glAttachShader(_program, fragmentShader);
    // Attribute bindings take effect only at the next link, so they have to come before
    // glLinkProgram.
    glBindAttribLocation(_program, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(_program, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(_program, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    glLinkProgram(_program);
    // While attached, the shaders are merely marked for deletion; GL frees them together with the
    // program.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    // Set before the link status is read, so a failed link restarts the idle count as well.
    framesSinceBuild = 0;
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        _log += "link: " + programLog(_program);
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    updateUniforms();
    return true;
}

void GLProgram::updateUniforms()
{
    // Linking can assign new locations, so the cached ones are dropped before the lookups below
    // fill the map again.
    _uniformLocations.clear();
    _projectionLocation = getUniformLocation(UNIFORM_NAME_P_MATRIX);
    _modelViewLocation = getUniformLocation(UNIFORM_NAME_MV_MATRIX);
    _mvpLocation = getUniformLocation(UNIFORM_NAME_MVP_MATRIX);
    _samplerLocation = getUniformLocation(UNIFORM_NAME_SAMPLER0);
    if (_samplerLocation >= 0) {
        // glUniform1i writes to the program in use, so this one must be current first, and it
        // stays current afterwards. The sampler then reads texture unit 0.
        use();
        glUniform1i(_samplerLocation, 0);
    }
}

void GLProgram::use()
{
    GLStateCache::useProgram(_program);
}

GLint GLProgram::getUniformLocation(const std::string& name)
{
    auto found = _uniformLocations.find(name);
    if (found != _uniformLocations.end()) {
        return found->second;
    }
    GLint location = _program != 0 ? glGetUniformLocation(_program, name.c_str()) : -1;
    // Misses are stored too: a name the program lacks costs one GL query, and later calls get -1
    // from the map.
    _uniformLocations.emplace(name, location);
    return location;
}

void GLProgram::setUniformsForBuiltins(const Mat4& projection, const AffineTransform& modelView)
{
    // The uniform calls below act on the current program. Each matrix is sent only if the shader
    // has that uniform, and the product is computed only when it is needed.
    use();
    Mat4 modelViewMatrix = Mat4::fromAffine(modelView);
    if (_projectionLocation >= 0) {
        glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection.data());
    }
    if (_modelViewLocation >= 0) {
        glUniformMatrix4fv(_modelViewLocation, 1, GL_FALSE, modelViewMatrix.data());
    }
    if (_mvpLocation >= 0) {
        // The order matters: the model-view is applied to a vertex first, then the projection.
        Mat4 mvp = projection * modelViewMatrix;
        glUniformMatrix4fv(_mvpLocation, 1, GL_FALSE, mvp.data());
    }
}

} // namespace platform
