/*
 * Checks the pixel buffer against the stated size, opens the file and hands libpng a table of row
 * pointers to encode in one call. The file closes itself on every return, while the libpng structs
 * are destroyed by hand on each path. The pixels are not copied, so the buffer has to stay
 * unchanged during the call.
 */
#include "tools/assets/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace assets {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool PngWriter::write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    // Four bytes a pixel: a 2 x 3 picture must come with exactly 24.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // libpng's row type is not const, hence the cast.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
    }
    // libpng reports write errors by longjmp; nothing with a destructor is created below.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // Pushes out buffered bytes while an error can still be returned; the closer drops the result
    // of fclose.
    return std::fflush(file.get()) == 0;
}

} // namespace assets
