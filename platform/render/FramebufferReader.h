#pragma once

#include "platform/render/GL.h"

#include <cstdint>
#include <vector>

namespace platform {

class Image;

// Read-back of the bound framebuffer.
class FramebufferReader {
public:
    // The rectangle as an autoreleased premultiplied image, top row first; null
    // for an empty rectangle.
    static Image* readPixels(int x, int y, int width, int height);
    // The x, y, width, height area scaled to scaledWidth × scaledHeight pixels (box
    // filter), RGBA rows bottom-up as GL keeps them; empty for an empty area or size.
    static std::vector<std::uint8_t> readScaled(int x, int y, int width, int height, int scaledWidth,
                                                int scaledHeight);
    // Fills the RGBA8888 texture (its GL name and size) with the bound framebuffer's
    // x, y, width, height area scaled to the texture's size (box filter), rows
    // bottom-up as GL keeps them.
    static bool copyIntoTexture(GLuint textureName, int textureWidth, int textureHeight, int x, int y, int width,
                                int height);
};

} // namespace platform
