/*
 * Plays the picture picker of the Java side without any user interface. A pick request copies the
 * scripted answer, writes a generated PNG when that answer is 1, and only then sends the answer,
 * so a callback that receives 1 finds the picture already on disk. The mutex guards the scripted
 * answer, and changing it affects later picks only.
 */
#include "platform/bridge/ImagePickerStandIn.h"

#include "platform/bridge/AndroidLog.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr int PICKED = 1;
constexpr int MAXIMUM_FIXTURE_SIZE = 4096;

} // namespace

ImagePickerStandIn::ImagePickerStandIn(const Context& context) : StandIn(context, "image/picker/ImagePickerManager")
{
    define("pickAndSaveImage", "(Ljava/lang/String;I)V", [this](const JavaArguments& arguments) {
        ScriptedAnswer<int> scripted = snapshot(_mutex, _answer);
        if (scripted.value == PICKED) {
            // The signature fixes the order, a String and then an int; std::get throws on any
            // other alternative.
            const std::string& path = std::get<std::string>(arguments[0]);
            if (!writeFixturePng(path, std::get<std::int32_t>(arguments[1]))) {
                AndroidLog::getInstance().write(AndroidLog::PRIORITY_WARN, "ImagePicker",
                                                "cannot write the picked picture to " + path);
                // A write that broke off can leave a truncated file, which must not stay behind an
                // answer of 0.
                std::remove(path.c_str());
                // Changes the local copy only, so the next pick starts from the scripted answer
                // again.
                scripted.value = 0;
            }
        }
        answer("executePickCallback", scripted, intArguments);
        return JavaValue {};
    });
}

void ImagePickerStandIn::setAnswer(const ScriptedAnswer<int>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _answer = answer;
}

bool ImagePickerStandIn::writeFixturePng(const std::string& path, int size)
{
    // Checked before the file is opened. The limit keeps the pixel buffer at 4096 * 4096 * 4
    // bytes, 64 MiB, at most.
    if (size <= 0 || size > MAXIMUM_FIXTURE_SIZE) {
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        // Also reached when png itself is null, which libpng ignores.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const auto width = static_cast<std::size_t>(size);
    std::vector<png_byte> pixels(width * width * 4);
    for (std::size_t y = 0; y < width; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            png_byte* pixel = &pixels[(y * width + x) * 4];
            // Red grows to the right and green downwards: at size 64, x = 32 gives 127. Blue
            // alternates in squares of 16 pixels, so (0, 0) gets 200 and (16, 0) gets 80.
            pixel[0] = static_cast<png_byte>(x * 255 / width);
            pixel[1] = static_cast<png_byte>(y * 255 / width);
            pixel[2] = ((x / 16 + y / 16) % 2 == 0) ? 200 : 80;
            pixel[3] = 255;
        }
    }
    std::vector<png_bytep> rows(width);
    for (std::size_t y = 0; y < width; ++y) {
        rows[y] = &pixels[y * width * 4];
    }
    // libpng reports errors by jumping back here. The pixel and row buffers are built before this
    // point, so the jump skips none of their destructors.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing shows a late write error, such as a full disk; the result of the closing fclose is
    // not seen.
    return std::fflush(file.get()) == 0;
}

} // namespace platform
