/*
 * Wraps libpng's row-by-row reading over a block of memory. Opening checks the header and accepts
 * only files whose rows need no conversion; rows are then read in order straight into the caller's
 * buffer. libpng reports errors by a long jump, so each method that calls into its reading code
 * sets its own landing point, and a failure there closes the reader.
 */
#include "platform/render/PngRowReader.h"

#include "platform/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace platform {

namespace {

// libpng requires that an error handler never returns; this jumps to the latest setjmp.
void pngErrorExit(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngSilence(png_structp, png_const_charp) {}

} // namespace

PngRowReader::~PngRowReader()
{
    close();
}

void PngRowReader::close()
{
    if (_png != nullptr) {
        auto* png = static_cast<png_structp>(_png);
        auto* info = static_cast<png_infop>(_info);
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
    _png = nullptr;
    _info = nullptr;
    _width = 0;
    _height = 0;
    _rowsRead = 0;
}

void PngRowReader::readFromSource(void* png, std::uint8_t* out, std::size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(static_cast<png_structp>(png)));
    // png_error does not return, so the copy below runs only when enough bytes are left.
    if (source->length - source->offset < length) {
        png_error(static_cast<png_structp>(png), "truncated");
    }
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

bool PngRowReader::open(const std::uint8_t* data, std::size_t length)
{
    close();
    if (Image::detectFormat(data, length) != Image::Format::PNG) {
        return false;
    }
    _source = Source {data, length, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngErrorExit, pngSilence);
    if (png == nullptr) {
        return false;
    }
    // Stored before the next allocation so that close can free it if that fails.
    _png = png;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        close();
        return false;
    }
    _info = info;
    // Errors in the calls below land here. Keep objects with destructors out of the stretch that
    // may be jumped over.
    if (setjmp(png_jmpbuf(png)) != 0) {
        close();
        return false;
    }
    png_set_read_fn(png, &_source, [](png_structp p, png_bytep out, png_size_t n) { readFromSource(p, out, n); });
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // An sRGB chunk brings its own gamma and chromaticities: those agree with the output.
    const png_uint_32 colourSpace =
        png_get_valid(png, info, PNG_INFO_sRGB) != 0 ? PNG_INFO_iCCP : PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP;
    const bool plainRows = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA &&
        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_valid(png, info, colourSpace) == 0;
    if (!plainRows || width == 0 || height == 0 || width > Image::MAX_DIMENSION || height > Image::MAX_DIMENSION) {
        close();
        return false;
    }
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    return true;
}

bool PngRowReader::readRows(std::uint8_t* out, int count)
{
    // Asking for 3 rows with 2 left fails before reading anything and leaves the reader open.
    if (_png == nullptr || count < 0 || count > _height - _rowsRead) {
        return false;
    }
    auto* png = static_cast<png_structp>(_png);
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * 4;
    // The jump target set in open died when open returned, so it must be set anew. After an error
    // the reader is closed and later calls return false; `out` may be partly written.
    if (setjmp(png_jmpbuf(png)) != 0) {
        close();
        return false;
    }
    for (int row = 0; row < count; ++row) {
        png_read_row(png, out + rowBytes * static_cast<std::size_t>(row), nullptr);
    }
    _rowsRead += count;
    return true;
}

} // namespace platform
