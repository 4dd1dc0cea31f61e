/*
 * Keeps a list of named uniform values over a retained program and sends them to GL when applied.
 * Setters find or add an entry by name, which looks its location up once; apply then walks the
 * list in the order the names were first set. A file-wide map holds one shared state per program
 * until it is purged, while create hands out independent states.
 */
#include "platform/render/GLProgramState.h"

#include "platform/base/Map.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLStateCache.h"
#include "platform/render/Texture2D.h"

namespace platform {

namespace {

Map<GLProgram*, GLProgramState*>& sharedStates()
{
    static Map<GLProgram*, GLProgramState*> states;
    return states;
}

} // namespace

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (program == nullptr) {
        return nullptr;
    }
    auto* state = new GLProgramState(program);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (program == nullptr) {
        return nullptr;
    }
    GLProgramState* state = sharedStates().at(program);
    if (state == nullptr) {
        state = new GLProgramState(program);
        // The map's own reference has to exist before the release below gives up the one from new;
        // the other way round the state would be destroyed here.
        sharedStates().insert(program, state);
        state->release();
    }
    return state;
}

void GLProgramState::purgeSharedStates()
{
    sharedStates().clear();
}

GLProgramState::GLProgramState(GLProgram* program) : _program(program)
{
    _program->retain();
}

GLProgramState::~GLProgramState()
{
    // Entries are plain copies of a pointer, so the vector never touches reference counts; the one
    // retain per texture is given back here.
    for (Uniform& uniform : _uniforms) {
        safeRelease(uniform.texture);
    }
    _program->release();
}

// The returned reference points into the vector and holds only until another name is added.
GLProgramState::Uniform& GLProgramState::uniformNamed(const std::string& name, Kind kind)
{
    for (Uniform& uniform : _uniforms) {
        if (uniform.name == name) {
            uniform.kind = kind;
            return uniform;
        }
    }
    Uniform uniform;
    uniform.name = name;
    uniform.location = _program->getUniformLocation(name);
    uniform.kind = kind;
    _uniforms.push_back(uniform);
    return _uniforms.back();
}

void GLProgramState::setUniformInt(const std::string& name, int value)
{
    uniformNamed(name, Kind::INT).intValue = value;
}

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    uniformNamed(name, Kind::FLOAT).values[0] = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    Uniform& uniform = uniformNamed(name, Kind::VEC2);
    uniform.values[0] = value.x;
    uniform.values[1] = value.y;
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w)
{
    Uniform& uniform = uniformNamed(name, Kind::VEC4);
    uniform.values[0] = x;
    uniform.values[1] = y;
    uniform.values[2] = z;
    uniform.values[3] = w;
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    Uniform& uniform = uniformNamed(name, Kind::TEXTURE);
    // An entry still at zero takes the next unit, and a later texture under the same name reuses
    // it. The first two names get units 1 and 2.
    if (uniform.intValue == 0) {
        uniform.intValue = _nextTextureUnit++;
    }
    assignRetained(uniform.texture, texture);
}

void GLProgramState::apply(const Mat4& projection)
{
    // glUniform calls act on the program in use, so this comes before the loop.
    _program->setUniformsForBuiltins(projection, AffineTransform::IDENTITY);
    for (const Uniform& uniform : _uniforms) {
        // GL reports -1 for a name that is not an active uniform; such a value stays stored but is
        // not sent.
        if (uniform.location < 0) {
            continue;
        }
        switch (uniform.kind) {
        case Kind::INT:
            glUniform1i(uniform.location, uniform.intValue);
            break;
        case Kind::FLOAT:
            glUniform1f(uniform.location, uniform.values[0]);
            break;
        case Kind::VEC2:
            glUniform2f(uniform.location, uniform.values[0], uniform.values[1]);
            break;
        case Kind::VEC4:
            glUniform4f(uniform.location, uniform.values[0], uniform.values[1], uniform.values[2], uniform.values[3]);
            break;
        case Kind::TEXTURE:
            if (uniform.texture != nullptr) {
                GLStateCache::bindTexture2D(uniform.intValue, uniform.texture->getName());
                glUniform1i(uniform.location, uniform.intValue);
            }
            break;
        }
    }
}

} // namespace platform
