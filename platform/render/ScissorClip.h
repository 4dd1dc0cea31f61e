#pragma once

#include "platform/base/Rect.h"
#include "platform/render/GL.h"

namespace platform {

class Renderer;

// Limits drawing to a rectangle of scene space, within any scissor already set, and
// puts the previous scissor back afterwards. Runs at draw time, from render commands:
// the rectangle goes through the renderer's projection and the viewport in force, so
// it lands on the right pixels of any frame size and of render textures.
class ScissorClip {
public:
    // `marginPixels` widens the rectangle on every side, so that a box around drawn
    // geometry keeps every pixel the geometry touches.
    void begin(const Renderer* renderer, const Rect& sceneRect, int marginPixels = 0);
    void end();

private:
    GLboolean _wasEnabled = GL_FALSE;
    GLint _previousBox[4] = {0, 0, 0, 0};
};

} // namespace platform
