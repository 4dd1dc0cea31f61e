// Feeds arbitrary bytes to the picture decoders (PNG and JPEG, told apart by their
// signature), directly, as a texture's pixels and as a downloaded picture's answer.
// Nothing may crash or hang; a decoded picture holds all of its rows.
#include "core/web/ImageResponse.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"
#include "platform/render/TexturePixels.h"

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
    const platform::TexturePixels pixels = platform::TexturePixels::fromData(data, size);
    if (!pixels.empty() && pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        std::abort();
    }
    zf::core::ImageResponse::create(std::vector<char>(data, data + size));
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}
