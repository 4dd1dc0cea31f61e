#include "game/system/object/WrapShader.h"

#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"

platform::GLProgram* WrapShader::getProgram()
{
    platform::GLProgramCache* cache = platform::GLProgramCache::getInstance();
    if (platform::GLProgram* program = cache->getGLProgram(KEY)) {
        return program;
    }
    platform::GLProgram* program = platform::GLProgram::createWithFilenames(VERTEX_FILE, FRAGMENT_FILE);
    if (program != nullptr) {
        cache->addGLProgram(program, KEY);
    }
    return program;
}
