/*
 * Decodes PNG and JPEG data into one layout, 8-bit RGBA rows from the top without padding, and
 * writes such pixels back as PNG. Loading starts from a reset and a failed load leaves the image
 * empty, so size, flags and pixels agree. Colours can be multiplied by alpha in place, and a flag
 * records it; the encoder reads that flag to turn rows back to straight alpha.
 */
#include "platform/render/Image.h"

#include "platform/render/PngRowWriter.h"
#include "platform/storage/FileUtils.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include <jpeglib.h>

namespace platform {

namespace {

// The base must stay the first member: libjpeg passes back a pointer to it, which the error
// handler casts to the whole struct.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg does not expect this handler to return, and its stock one ends the process. The jump
// lands at the setjmp in decodeJpeg instead.
void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}
void jpegSilenceMessage(j_common_ptr) {}

// Alpha must not be 0, as it is the divisor; half of it is added to round. Component 64 at alpha
// 128 gives (16320 + 64) / 128 = 128. A component larger than its alpha would pass 255, hence the
// cap.
std::uint8_t unpremultiplied(std::uint8_t component, std::uint8_t alpha)
{
    unsigned value = (component * 255u + alpha / 2u) / alpha;
    return static_cast<std::uint8_t>(value > 255u ? 255u : value);
}

} // namespace

void Image::reset()
{
    _pixels.clear();
    _width = 0;
    _height = 0;
    _hasAlpha = false;
    _premultiplied = false;
    _format = Format::UNKNOWN;
}

// Each length test comes before the bytes are read, so data too short for a signature comes out as
// UNKNOWN.
Image::Format Image::detectFormat(const std::uint8_t* data, std::size_t length)
{
    static const std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data == nullptr) {
        return Format::UNKNOWN;
    }
    if (length >= sizeof(pngSignature) && std::memcmp(data, pngSignature, sizeof(pngSignature)) == 0) {
        return Format::PNG;
    }
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return Format::JPEG;
    }
    return Format::UNKNOWN;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length)
{
    reset();
    bool decoded = false;
    switch (detectFormat(data, length)) {
    case Format::PNG:
        decoded = decodePng(data, length);
        break;
    case Format::JPEG:
        decoded = decodeJpeg(data, length);
        break;
    case Format::UNKNOWN:
        break;
    }
    // A decoder can fail after it has sized the pixels or set the alpha flag, so what it left is
    // wiped.
    if (!decoded) {
        reset();
    }
    return decoded;
}

bool Image::initWithImageFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height, bool premultiplied)
{
    if (rgba == nullptr || width <= 0 || height <= 0) {
        reset();
        return false;
    }
    return initWithRawData(
        std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4),
        width, height, premultiplied);
}

// The buffer is taken over only when its size fits, for example 24 bytes for 2 by 3 texels; on
// failure the caller still has its contents.
bool Image::initWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool premultiplied)
{
    reset();
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    // The texels are not searched for transparency; raw data simply counts as having alpha.
    _hasAlpha = true;
    _premultiplied = premultiplied;
    return true;
}

bool Image::decodePng(const std::uint8_t* data, std::size_t length)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data, length) == 0) {
        return false;
    }
    // The size comes from the header, so an oversized picture is turned down before memory is
    // reserved for it.
    if (image.width == 0 || image.height == 0 || image.width > MAX_DIMENSION || image.height > MAX_DIMENSION) {
        png_image_free(&image);
        return false;
    }
    // Must be read before the next line replaces the source's format with the one wanted. Asking
    // for RGBA makes libpng convert whatever the file holds, with opaque alpha where it has none.
    _hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    _pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, _pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _format = Format::PNG;
    return true;
}

bool Image::decodeJpeg(const std::uint8_t* data, std::size_t length)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegSilence;
    errors.base.output_message = jpegSilenceMessage;
    // Declared ahead of setjmp because longjmp runs no destructors: a vector created after it
    // would leak its memory on a decoding error.
    std::vector<std::uint8_t> row;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > MAX_DIMENSION || info.image_height > MAX_DIMENSION) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t width = info.output_width;
    const std::size_t height = info.output_height;
    row.resize(width * 3);
    _pixels.resize(width * height * 4);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the row's index is taken before the
        // call.
        std::size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint8_t* out = _pixels.data() + y * width * 4;
        for (std::size_t x = 0; x < width; ++x) {
            out[x * 4 + 0] = row[x * 3 + 0];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
            out[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    _hasAlpha = false;
    _format = Format::JPEG;
    return true;
}

// Size and flags are cleared along with the move, so afterwards getPixel gives 0 and encodePng
// returns false instead of reading pixels that are gone.
std::vector<std::uint8_t> Image::takeData()
{
    std::vector<std::uint8_t> pixels = std::move(_pixels);
    reset();
    return pixels;
}

// Packs red into the highest byte and alpha into the lowest: 255, 128, 0, 255 gives 0xFF8000FF.
// Outside the picture the result is 0, the same as for a clear black texel.
std::uint32_t Image::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Image::premultiplyAlpha()
{
    // A second pass would darken translucent texels again.
    if (_premultiplied) {
        return;
    }
    premultiplyTexels(_pixels.data(), _pixels.data(), _pixels.size() / 4 * 4);
    _premultiplied = true;
}

// The length is in bytes, and a rest shorter than one texel is left out. Both pointers may name
// the same buffer, as in premultiplyAlpha.
void Image::premultiplyTexels(const std::uint8_t* in, std::uint8_t* out, std::size_t length)
{
    // Most of a sheet is fully opaque or fully clear: nothing to work out there, and such
    // texels come in runs, taken four at a time.
    constexpr std::size_t RUN_BYTES = 16;
    for (std::size_t i = 0; i + 3 < length;) {
        if (i + RUN_BYTES <= length) {
            // The AND is 255 only if all four alphas are, and the OR is 0 only if all four are.
            // Alphas 255, 255, 0, 255 give 0 and 255, so one texel is handled singly below and the
            // test is repeated from the next.
            const unsigned everyAlpha = in[i + 3] & in[i + 7] & in[i + 11] & in[i + 15];
            const unsigned anyAlpha = in[i + 3] | in[i + 7] | in[i + 11] | in[i + 15];
            if (everyAlpha == 255 || anyAlpha == 0) {
                if (anyAlpha == 0) {
                    std::memset(out + i, 0, RUN_BYTES);
                } else if (out != in) {
                    std::memcpy(out + i, in + i, RUN_BYTES);
                }
                i += RUN_BYTES;
                continue;
            }
        }
        const unsigned alpha = in[i + 3];
        if (alpha == 255) {
            std::copy_n(in + i, 4, out + i);
        } else if (alpha == 0) {
            std::fill_n(out + i, 4, std::uint8_t(0));
        } else {
            for (std::size_t c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) /
                // 255 = 101, where plain division would give 100.
                out[i + c] = static_cast<std::uint8_t>((in[i + c] * alpha + 127u) / 255u);
            }
            out[i + 3] = static_cast<std::uint8_t>(alpha);
        }
        i += 4;
    }
}

// The result points either into the image or at scratch, so it holds only until scratch is reused
// or the pixels change. Scratch needs 3 bytes per texel for RGB and 4 otherwise.
const std::uint8_t* Image::straightRow(int y, bool isToRGB, std::uint8_t* scratch) const
{
    const std::size_t width = static_cast<std::size_t>(_width);
    const std::uint8_t* row = _pixels.data() + static_cast<std::size_t>(y) * width * 4;
    bool opaque = true;
    for (std::size_t x = 0; x < width && opaque; ++x) {
        opaque = row[x * 4 + 3] == 255;
    }
    // Straight texels, and opaque ones (most of every picture written), stay as they are.
    if (!isToRGB && (!_premultiplied || opaque)) {
        return row;
    }
    const std::size_t channels = isToRGB ? 3 : 4;
    const std::uint8_t* in = row;
    std::uint8_t* out = scratch;
    for (std::size_t x = 0; x < width; ++x, in += 4, out += channels) {
        const std::uint8_t alpha = in[3];
        if (!_premultiplied || alpha == 255) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        } else {
            for (std::size_t c = 0; c < 3; ++c) {
                // A clear texel has no colour left to recover, so it becomes black; this also
                // keeps a zero divisor away from the helper.
                out[c] = alpha == 0 ? 0 : unpremultiplied(in[c], alpha);
            }
        }
        if (!isToRGB) {
            out[3] = alpha;
        }
    }
    return scratch;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const
{
    std::vector<std::uint8_t> png;
    // When encoding fails, the write is not attempted and a file already at the path is not
    // touched.
    return encodePng(&png, isToRGB) && FileUtils::getInstance()->writeDataToFile(png, path);
}

bool Image::encodePng(std::vector<std::uint8_t>* png, bool isToRGB) const
{
    png->clear();
    if (_pixels.empty()) {
        return false;
    }
    // Row by row, so neither a straight-alpha copy of the picture nor its filtered rows are held.
    PngRowWriter writer(_width, _height, !isToRGB, png);
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(_width) * (isToRGB ? 3 : 4));
    for (int y = 0; y < _height; ++y) {
        // A failed row only ends the loop. The outcome is taken from finish, and when that fails
        // the partial bytes are dropped.
        if (!writer.writeRow(straightRow(y, isToRGB, scratch.data()))) {
            break;
        }
    }
    if (!writer.finish()) {
        png->clear();
        return false;
    }
    return true;
}

} // namespace platform
