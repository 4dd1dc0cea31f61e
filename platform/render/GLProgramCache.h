#pragma once

#include "platform/base/Map.h"

#include <string>

namespace platform {

class GLProgram;

// Programs by key for the life of the process. The engine's own programs (the
// GLProgram::SHADER_* keys) are built from their files on first use.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    // Drops every program; for a new GL context.
    static void destroyInstance();

    // Null when the key is unknown or an engine program fails to build.
    GLProgram* getGLProgram(const std::string& key);
    // The program under the key, built from the files on first use; null when it fails to build.
    GLProgram* getGLProgram(const std::string& key, const std::string& vertexFile, const std::string& fragmentFile);
    void addGLProgram(GLProgram* program, const std::string& key);

private:
    GLProgramCache() = default;
    GLProgram* buildEngineProgram(const std::string& key);

    Map<std::string, GLProgram*> _programs;
};

} // namespace platform
