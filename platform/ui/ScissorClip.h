#pragma once

#include "platform/base/Rect.h"
#include "platform/render/GL.h"

namespace platform {

// Limits drawing to a frame-buffer rectangle, within any scissor already set, and
// puts the previous scissor back afterwards. Runs at draw time, from render commands.
class ScissorClip {
public:
    // The rectangle in frame-buffer pixels, origin bottom-left.
    void begin(const Rect& pixels);
    void end();

private:
    GLboolean _wasEnabled = GL_FALSE;
    GLint _previousBox[4] = {0, 0, 0, 0};
};

} // namespace platform
