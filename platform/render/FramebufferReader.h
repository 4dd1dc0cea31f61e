#pragma once

#include "platform/render/GL.h"

namespace platform {

class Image;

// Read-back of the bound framebuffer.
class FramebufferReader {
public:
    // The rectangle as an autoreleased premultiplied image, top row first; null
    // for an empty rectangle.
    static Image* readPixels(int x, int y, int width, int height);
    // Fills the RGBA8888 texture (its GL name and size) with the bound framebuffer's
    // x, y, width, height area scaled to the texture's size (box filter), rows
    // bottom-up as GL keeps them.
    static bool copyIntoTexture(GLuint textureName, int textureWidth, int textureHeight, int x, int y, int width,
                                int height);
};

} // namespace platform
