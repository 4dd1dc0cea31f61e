#pragma once

#include <string>

namespace platform {

class GLProgram;
class GLProgramState;

// The program a drawable node renders with. Unset, the node uses its default
// engine program; setting null reverts to it.
class GLProgramHolder {
public:
    explicit GLProgramHolder(const char* defaultProgramKey);
    virtual ~GLProgramHolder();
    GLProgramHolder(const GLProgramHolder&) = delete;
    GLProgramHolder& operator=(const GLProgramHolder&) = delete;

    // Uses the program's shared state.
    virtual void setGLProgram(GLProgram* program);
    virtual void setGLProgramState(GLProgramState* state);
    // The node's own state, or the shared state of the default program.
    GLProgramState* getGLProgramState() const;
    GLProgram* getGLProgram() const;
    bool hasCustomProgram() const { return _state != nullptr; }

protected:
    // What to queue: null for the renderer's default sprite state.
    GLProgramState* getStateForCommand() const;

private:
    const char* _defaultProgramKey;
    // The renderer's own default: commands can leave the state out.
    bool _defaultIsRendererDefault;
    GLProgramState* _state = nullptr;
};

} // namespace platform
