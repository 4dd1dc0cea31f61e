/*
 * Decodes picture bytes into premultiplied RGBA and maps their clear and opaque texels, trying the
 * plain PNG decoder first and the general image decoder when that one declines.
 */
#include "platform/render/TexturePixels.h"

#include "platform/render/Image.h"
#include "platform/render/PlainPng.h"
#include "platform/storage/FileUtils.h"

#include <utility>

namespace platform {

TexturePixels TexturePixels::fromFile(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    return fromData(bytes.data(), bytes.size());
}

TexturePixels TexturePixels::fromData(const std::uint8_t* data, std::size_t length)
{
    TexturePixels pixels;
    if (const std::optional<PlainPng::Size> size = PlainPng::decode(data, length, &pixels.rgba)) {
        pixels.width = size->width;
        pixels.height = size->height;
        pixels.texelBlocks = TexelBlockMap(pixels.width, pixels.height);
        // Runs before the premultiplication below rewrites the same buffer, hence the straight
        // alpha mode.
        pixels.texelBlocks.addRows(pixels.rgba.data(), 0, pixels.height, 4, TexelBlockMap::Alpha::STRAIGHT);
        pixels.texelBlocks.finish();
        Image::premultiplyTexels(pixels.rgba.data(), pixels.rgba.data(), pixels.rgba.size());
        return pixels;
    }
    Image image;
    if (!image.initWithImageData(data, length)) {
        // Still holds no pixels here, which is how callers learn of the failure.
        return pixels;
    }
    image.premultiplyAlpha();
    pixels.width = image.getWidth();
    pixels.height = image.getHeight();
    pixels.texelBlocks = TexelBlockMap(image.getData(), pixels.width, pixels.height, 4);
    // Comes last because the texel map above reads the image's own buffer, which is handed over
    // here.
    pixels.rgba = image.takeData();
    return pixels;
}

} // namespace platform
