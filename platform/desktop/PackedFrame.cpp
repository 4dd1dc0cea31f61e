/*
 * Deflates a frame's RGBA pixels for keeping and inflates them again into a texture. pack reports
 * failure by returning an empty frame, which unpackInto refuses, so callers need only test
 * empty(). The width and height stored beside the data are what tell unpackInto how many bytes to
 * expect.
 */
#include "platform/desktop/PackedFrame.h"

#include "platform/render/Texture2D.h"

#include <libdeflate.h>

#include <memory>

namespace platform {

namespace {

// Fast packing: a frame is packed on the frame it was drawn.
constexpr int PACKING_LEVEL = 1;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// Four bytes a pixel, so 2 × 3 gives 24. Widening before multiplying keeps large sizes from
// overflowing int.
std::size_t pixelBytes(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

PackedFrame PackedFrame::pack(const std::vector<std::uint8_t>& pixels, int width, int height)
{
    PackedFrame frame;
    if (width <= 0 || height <= 0 || pixels.size() != pixelBytes(width, height)) {
        return frame;
    }
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(PACKING_LEVEL));
    if (compressor == nullptr) {
        return frame;
    }
    // The bound is the worst case for this input size, so the compressor has room even for pixels
    // that do not shrink.
    frame._deflated.resize(libdeflate_deflate_compress_bound(compressor.get(), pixels.size()));
    const std::size_t packed = libdeflate_deflate_compress(compressor.get(), pixels.data(), pixels.size(),
                                                           frame._deflated.data(), frame._deflated.size());
    // The compressor returns 0 when the output does not fit, which would leave the frame empty.
    frame._deflated.resize(packed);
    // Resizing alone keeps the worst-case allocation; without this each stored frame would hold on
    // to it.
    frame._deflated.shrink_to_fit();
    frame._width = width;
    frame._height = height;
    return frame;
}

bool PackedFrame::unpackInto(Texture2D* texture) const
{
    if (empty() || texture == nullptr) {
        return false;
    }
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    if (decompressor == nullptr) {
        return false;
    }
    std::vector<std::uint8_t> pixels(pixelBytes(_width, _height));
    // With no pointer for the actual size, success means the data filled the buffer exactly;
    // shorter output counts as an error.
    if (libdeflate_deflate_decompress(decompressor.get(), _deflated.data(), _deflated.size(), pixels.data(),
                                      pixels.size(), nullptr) != LIBDEFLATE_SUCCESS) {
        return false;
    }
    return texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, _width, _height,
                                 Size(static_cast<float>(_width), static_cast<float>(_height)));
}

} // namespace platform
