/*
 * Reads pixels back from the framebuffer bound at the time of the call, either as an upright image
 * or as a box-filtered copy in GL's row order. Both paths start from the same tightly packed RGBA
 * read: readPixels then flips the rows, while readScaled averages blocks of them. copyIntoTexture
 * passes the scaled rows straight to a texture upload, which also counts rows from the bottom, so
 * it needs no flip.
 */
#include "platform/render/FramebufferReader.h"

#include "platform/render/GLStateCache.h"
#include "platform/render/Image.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Width and height must be positive, which both callers check first: a negative int cast to size_t
// would ask for an enormous buffer.
std::vector<std::uint8_t> readBottomUp(int x, int y, int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows must follow each other without padding. Under an alignment of 8, a row of 3 pixels
    // would take 16 bytes instead of 12, and several rows would overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

Image* FramebufferReader::readPixels(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // Flipped in place, so the read-back is the only copy of the pixels.
    std::vector<std::uint8_t> pixels = readBottomUp(x, y, width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The two rows move towards each other until they meet: with height 5, rows 0 and 4 swap, then
    // 1 and 3, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top + 1) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(bottom) * rowBytes));
    }
    auto* image = new Image();
    image->initWithRawData(std::move(pixels), width, height, true);
    image->autorelease();
    return image;
}

std::vector<std::uint8_t> FramebufferReader::readScaled(int x, int y, int width, int height, int scaledWidth,
                                                        int scaledHeight)
{
    if (scaledWidth <= 0 || scaledHeight <= 0 || width <= 0 || height <= 0) {
        return {};
    }
    std::vector<std::uint8_t> source = readBottomUp(x, y, width, height);
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(scaledWidth) * static_cast<std::size_t>(scaledHeight) *
                                     4);
    for (int ty = 0; ty < scaledHeight; ++ty) {
        // Target row ty averages source rows y0 up to but not including y1. Shrinking 10 rows to 4
        // gives 0-2, 2-5, 5-7 and 7-10, with no gap or overlap. When enlarging, the max keeps at
        // least one row in the block, so count below is never zero; columns work the same way.
        int y0 = ty * height / scaledHeight;
        int y1 = std::max(y0 + 1, (ty + 1) * height / scaledHeight);
        for (int tx = 0; tx < scaledWidth; ++tx) {
            int x0 = tx * width / scaledWidth;
            int x1 = std::max(x0 + 1, (tx + 1) * width / scaledWidth);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row = source.data() + (static_cast<std::size_t>(sy) * width) * 4;
                for (int sx = x0; sx < x1; ++sx) {
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += row[sx * 4 + c];
                    }
                }
            }
            auto count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* out = scaled.data() + (static_cast<std::size_t>(ty) * scaledWidth + tx) * 4;
            for (int c = 0; c < 4; ++c) {
                // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives (7 + 2)
                // / 4 = 2 rather than 1.
                out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
    return scaled;
}

bool FramebufferReader::copyIntoTexture(GLuint textureName, int textureWidth, int textureHeight, int x, int y,
                                        int width, int height)
{
    if (textureName == 0) {
        return false;
    }
    const std::vector<std::uint8_t> scaled = readScaled(x, y, width, height, textureWidth, textureHeight);
    if (scaled.empty()) {
        return false;
    }
    GLStateCache::bindTexture2D(0, textureName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This writes into existing storage, so the texture must already have been allocated at least
    // this large; otherwise GL raises an error and the result is false.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureWidth, textureHeight, GL_RGBA, GL_UNSIGNED_BYTE, scaled.data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace platform
