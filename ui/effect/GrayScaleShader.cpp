#include "ui/effect/GrayScaleShader.h"

#include "platform/render/GLProgram.h"

using namespace platform;

GLProgram* GrayScaleShader::shader = nullptr;

GLProgram* GrayScaleShader::getShaderProgram()
{
    if (shader == nullptr) {
        // createWithFilenames binds the standard attributes to slots 0, 1 and 2 before
        // linking and looks up the standard uniforms after it.
        shader = GLProgram::createWithFilenames("res/shader/gray.vsh", "res/shader/gray.fsh");
        if (shader != nullptr) {
            shader->retain();
        }
    }
    return shader;
}
