/*
 * Fetches the shader program from the shared cache under a fixed key.
 */
#include "game/system/object/WrapShader.h"

#include "platform/render/GLProgramCache.h"

platform::GLProgram* WrapShader::getProgram()
{
    return platform::GLProgramCache::getInstance()->getGLProgram(KEY, VERTEX_FILE, FRAGMENT_FILE);
}
