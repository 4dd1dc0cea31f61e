/*
 * Limits drawing to a pixel rectangle between begin() and end() by way of the OpenGL scissor test.
 * begin() saves the state in force and intersects with it, so clips can nest, each with its own
 * object and ended in reverse order.
 */
#include "platform/ui/ScissorClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ScissorClip::begin(const Rect& pixels)
{
    _wasEnabled = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, _previousBox);
    auto left = static_cast<GLint>(std::lround(pixels.getMinX()));
    auto bottom = static_cast<GLint>(std::lround(pixels.getMinY()));
    auto right = static_cast<GLint>(std::lround(pixels.getMaxX()));
    auto top = static_cast<GLint>(std::lround(pixels.getMaxY()));
    if (_wasEnabled == GL_TRUE) {
        left = std::max(left, _previousBox[0]);
        bottom = std::max(bottom, _previousBox[1]);
        right = std::min(right, _previousBox[0] + _previousBox[2]);
        top = std::min(top, _previousBox[1] + _previousBox[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    // Inside an outer clip from 0 to 100, a span from 80 to 150 is cut to a width of 20. One from
    // 120 to 150 gives 100 - 120 = -20, raised to 0 because OpenGL rejects negative sizes; nothing
    // is then drawn.
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void ScissorClip::end()
{
    glScissor(_previousBox[0], _previousBox[1], _previousBox[2], _previousBox[3]);
    if (_wasEnabled != GL_TRUE) {
        glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace platform
