#pragma once

#include "platform/render/TexelBlockMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A picture file made ready for a texture: decoded, its colour premultiplied and its
// clear and opaque texels mapped. It touches no engine object, so it may be made on
// any thread; Texture2D::initWithPixels uploads it on the GL thread.
struct TexturePixels {
    // RGBA8888 with premultiplied colour, top row first; empty when the file could
    // not be read.
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    TexelBlockMap texelBlocks;

    static TexturePixels fromFile(const std::string& path);
    // From a file's bytes: PNG or JPEG.
    static TexturePixels fromData(const std::uint8_t* data, std::size_t length);
    bool empty() const { return rgba.empty(); }
};

} // namespace platform
