/*
 * Resolves which shader state a drawable uses: the one it was given, held retained, or else the
 * shared state of its default program, looked up by key at each call. Setting a program goes
 * through that program's shared state, so both setters end in the same retained field.
 */
#include "platform/render/GLProgramHolder.h"

#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"

#include <cstring>

namespace platform {

// The pointer is kept, not the characters, so the key must outlive the holder, as a string literal
// does.
GLProgramHolder::GLProgramHolder(const char* defaultProgramKey)
    : _defaultProgramKey(defaultProgramKey),
      _defaultIsRendererDefault(std::strcmp(defaultProgramKey, GLProgram::SHADER_SPRITE_NO_MVP) == 0)
{
}

GLProgramHolder::~GLProgramHolder()
{
    safeRelease(_state);
}

void GLProgramHolder::setGLProgram(GLProgram* program)
{
    setGLProgramState(program != nullptr ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

void GLProgramHolder::setGLProgramState(GLProgramState* state)
{
    assignRetained(_state, state);
}

GLProgramState* GLProgramHolder::getGLProgramState() const
{
    if (_state != nullptr) {
        return _state;
    }
    return GLProgramState::getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(_defaultProgramKey));
}

GLProgram* GLProgramHolder::getGLProgram() const
{
    GLProgramState* state = getGLProgramState();
    return state != nullptr ? state->getGLProgram() : nullptr;
}

GLProgramState* GLProgramHolder::getStateForCommand() const
{
    if (_state != nullptr) {
        return _state;
    }
    if (_defaultIsRendererDefault) {
        return nullptr;
    }
    return getGLProgramState();
}

} // namespace platform
