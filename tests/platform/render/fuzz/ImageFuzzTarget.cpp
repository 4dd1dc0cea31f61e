// Feeds arbitrary bytes to the picture decoder (PNG and JPEG, told apart by their
// signature). Nothing may crash or hang; a decoded picture holds all of its rows.
#include "platform/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::Image image;
    if (image.initWithImageData(data, size)) {
        const std::size_t expected = static_cast<std::size_t>(image.getWidth()) * image.getHeight() * 4;
        if (image.getWidth() <= 0 || image.getHeight() <= 0 || image.getDataLen() != expected) {
            std::abort();
        }
    }
    return 0;
}
