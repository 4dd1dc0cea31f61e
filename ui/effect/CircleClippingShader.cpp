/*
 * Supplies shader states that carry a clipping circle. All states share one program, loaded on
 * first need, while the circle is stored in each state. getShaderProgram() sets it through
 * updateUniformValues(), which callers use again when the circle or the view changes.
 */
#include "ui/effect/CircleClippingShader.h"

#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramState.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

using namespace platform;

GLProgram* CircleClippingShader::shader = nullptr;

GLProgramState* CircleClippingShader::getShaderProgram(const Vec2& centre, float radius)
{
    if (shader == nullptr) {
        // Attributes and standard uniforms as in GrayScaleShader.
        shader = GLProgram::createWithFilenames("res/shader/circle_clipping.vsh", "res/shader/circle_clipping.fsh");
        // A failed load leaves the pointer null, so the next call tries again.
        if (shader == nullptr) {
            return nullptr;
        }
        shader->retain();
    }
    GLProgramState* state = GLProgramState::create(shader);
    updateUniformValues(state, centre, radius);
    return state;
}

void CircleClippingShader::updateUniformValues(GLProgramState* state, const Vec2& centre, float radius)
{
    const GLView* view = Director::getInstance()->getOpenGLView();
    const float scaleX = view != nullptr ? view->getScaleX() : 1.0f;
    const float scaleY = view != nullptr ? view->getScaleY() : 1.0f;
    // Fragment positions count from the frame's corner, before the bands beside the design area.
    const Vec2 shownFrom = view != nullptr ? view->getViewport().origin : Vec2::ZERO;
    // With the viewport at (100, 0) and a scale of 2, centre (50, 30) becomes (200, 60) and radius
    // 10 becomes 20. Without a view the values pass unchanged.
    state->setUniformVec2(UNIFORM_CENTRE, Vec2(shownFrom.x + centre.x * scaleX, shownFrom.y + centre.y * scaleY));
    state->setUniformFloat(UNIFORM_RADIUS, radius * scaleX);
}
