// Feeds arbitrary bytes to the picture decoder (PNG and JPEG, told apart by their
// signature), directly and as a downloaded picture's answer. Nothing may crash or hang;
// a decoded picture holds all of its rows.
#include "core/web/ImageResponse.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::Image image;
    if (image.initWithImageData(data, size)) {
        const std::size_t expected = static_cast<std::size_t>(image.getWidth()) * image.getHeight() * 4;
        if (image.getWidth() <= 0 || image.getHeight() <= 0 || image.getDataLen() != expected) {
            std::abort();
        }
    }
    zf::core::ImageResponse::create(std::vector<char>(data, data + size));
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}
