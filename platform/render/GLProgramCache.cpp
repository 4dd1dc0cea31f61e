/*
 * Hands out shared shader programs by key, building the engine's own ones from a fixed file table
 * when they are first asked for. A lookup tries the map, then that table, and the three-argument
 * overload finally tries the caller's files. Only successful builds are stored, so a failed one is
 * attempted again at the next request.
 */
#include "platform/render/GLProgramCache.h"

#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramState.h"

#include <cstdio>
#include <memory>

namespace platform {

namespace {

// The slot outlives the cache inside it: destroyInstance empties it, and the next getInstance puts
// a fresh cache there.
std::unique_ptr<GLProgramCache>& instanceSlot()
{
    static std::unique_ptr<GLProgramCache> instance;
    return instance;
}

struct EngineProgram {
    const char* key;
    const char* vertexFile;
    const char* fragmentFile;
};

const EngineProgram engineProgramFiles[] = {
    {GLProgram::SHADER_SPRITE_NO_MVP, GLProgram::FILE_SPRITE_NO_MVP_VERTEX, GLProgram::FILE_SPRITE_FRAGMENT},
    {GLProgram::SHADER_SPRITE, GLProgram::FILE_SPRITE_VERTEX, GLProgram::FILE_SPRITE_FRAGMENT},
    {GLProgram::SHADER_POSITION_COLOR, GLProgram::FILE_POSITION_COLOR_VERTEX, GLProgram::FILE_POSITION_COLOR_FRAGMENT},
    {GLProgram::SHADER_ALPHA_TEST, GLProgram::FILE_SPRITE_NO_MVP_VERTEX, GLProgram::FILE_ALPHA_TEST_FRAGMENT},
    {GLProgram::SHADER_LABEL, GLProgram::FILE_SPRITE_NO_MVP_VERTEX, GLProgram::FILE_LABEL_FRAGMENT},
};

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new GLProgramCache());
    }
    return instance.get();
}

void GLProgramCache::destroyInstance()
{
    // Shared program states are purged while the cache still exists, before its programs are
    // dropped.
    GLProgramState::purgeSharedStates();
    instanceSlot().reset();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key)
{
    GLProgram* program = _programs.at(key);
    return program != nullptr ? program : buildEngineProgram(key);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key, const std::string& vertexFile,
                                        const std::string& fragmentFile)
{
    // A key from the engine table gets the engine's program here, and the files passed in are used
    // only if that build fails.
    if (GLProgram* program = getGLProgram(key)) {
        return program;
    }
    GLProgram* program = GLProgram::createWithFilenames(vertexFile, fragmentFile);
    // A failed build arrives as null, which addGLProgram ignores, so the key stays free.
    addGLProgram(program, key);
    return program;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    if (program != nullptr) {
        _programs.insert(key, program);
    }
}

GLProgram* GLProgramCache::buildEngineProgram(const std::string& key)
{
    for (const EngineProgram& entry : engineProgramFiles) {
        if (key != entry.key) {
            continue;
        }
        auto* program = new GLProgram();
        if (!program->initWithFilenames(entry.vertexFile, entry.fragmentFile)) {
            // The log belongs to the program, so it is printed before the release that gives up
            // the only reference.
            std::fprintf(stderr, "engine program %s failed to build: %s\n", entry.key, program->getLog().c_str());
            program->release();
            return nullptr;
        }
        // Inserting comes before releasing: the map's reference keeps the program alive once the
        // one from new is given up, and the returned pointer depends on it.
        _programs.insert(key, program);
        program->release();
        return program;
    }
    return nullptr;
}

} // namespace platform
